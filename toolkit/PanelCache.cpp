/*
 * Swaps the application style's line-edit panel drawing for a picture cache: a proxy style draws
 * each distinct panel once into a pixmap and stamps that pixmap wherever the same panel is asked
 * for again. CachePanels installs one shared proxy on the line edits under a widget, so all of
 * them share the single cache that this style object holds.
 */
#include "toolkit/PanelCache.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <map>
#include <tuple>

namespace aurivel::toolkit {

namespace {

class PanelCacheStyle : public QProxyStyle {
public:
    explicit PanelCacheStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // Other primitives, non-frame options, empty rectangles and painters with no device go
        // straight to the base style.
        if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty() || !painter->device()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Everything the base style's panel depends on, its place aside.
        const qreal ratio = painter->device()->devicePixelRatio();
        // The pixel ratio enters as hundredths, so screens at 1.25 and 1.5 get distinct pictures,
        // and the palette's cache key tells palettes with different contents apart.
        const Key key{option->rect.width(),        option->rect.height(), qRound(ratio * 100.0),
                      int(option->state),          int(option->direction), option->palette.cacheKey(),
                      frame->lineWidth,            frame->midLineWidth,   int(frame->features),
                      int(frame->frameShape)};
        auto found = m_panels.find(key);
        if (found == m_panels.end()) {
            QPixmap panel(option->rect.size() * ratio);
            panel.setDevicePixelRatio(ratio);
            panel.fill(Qt::transparent);
            // The panel is drawn at the origin of a pixmap the size of the rect, so the same
            // picture fits any position that has this key.
            QStyleOptionFrame atOrigin = *frame;
            atOrigin.rect.moveTopLeft(QPoint(0, 0));
            QPainter panelPainter(&panel);
            panelPainter.setFont(painter->font());
            QProxyStyle::drawPrimitive(element, &atOrigin, &panelPainter, widget);
            panelPainter.end();
            // A full cache is emptied at once rather than trimmed, so it holds at most 257
            // pictures.
            if (m_panels.size() > 256)
                m_panels.clear();
            found = m_panels.emplace(key, panel).first;
        }
        painter->drawPixmap(option->rect.topLeft(), found->second);
    }

private:
    using Key = std::tuple<int, int, int, int, int, qint64, int, int, int, int>;
    mutable std::map<Key, QPixmap> m_panels;
};

// One caching style over the application's style, made when first needed
// and kept for the program's life.
QStyle* SharedStyle()
{
    static QStyle* style = [] {
        QStyle* base = QStyleFactory::create(QApplication::style()->name());
        // QStyleFactory returns null for a name it does not know; Fusion then serves as the base,
        // and the proxy takes ownership of whichever base it gets.
        auto* cached = new PanelCacheStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")));
        cached->setParent(qApp);
        return cached;
    }();
    return style;
}

}  // namespace

void CachePanels(QWidget* root)
{
    QStyle* style = SharedStyle();
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        if (edit->style() != style)
            edit->setStyle(style);
}

}  // namespace aurivel::toolkit
