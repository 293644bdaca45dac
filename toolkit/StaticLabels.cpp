/*
 * Caches the QStaticText layout and the font ascent of each text under a key made from the font
 * and the text, so repeated draws reuse the layout.
 */
#include "toolkit/StaticLabels.h"

#include <QFontMetricsF>
#include <QPainter>

namespace aurivel::toolkit {

void StaticLabels::draw(QPainter& painter, QPointF baseline, const QString& text)
{
    const QFont& font = painter.font();
    // The newline keeps the font's key and the text apart in the cache key.
    const QString key = font.key() + QLatin1Char('\n') + text;
    auto found = m_laidOut.find(key);
    if (found == m_laidOut.end()) {
        LaidOut laidOut;
        laidOut.text = QStaticText(text);
        laidOut.text.setTextFormat(Qt::PlainText);
        laidOut.text.prepare(QTransform(), font);
        laidOut.ascent = QFontMetricsF(font).ascent();
        found = m_laidOut.insert(key, laidOut);
    }
    // A static text is placed by its top-left corner, so moving up by the ascent puts the text's
    // baseline on `baseline`.
    painter.drawStaticText(baseline - QPointF(0.0, found->ascent), found->text);
}

}  // namespace aurivel::toolkit
