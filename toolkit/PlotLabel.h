// A text label on a plot: placed by the top-left corner of its unturned box
// in single-precision plot pixels, optionally turned about the box's centre,
// never trimming its text. The label may live in a layer above the plot that
// reaches beyond the plot's edges; `origin` is then the plot's top-left
// corner in that layer.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStaticText>
#include <QWidget>

#include <algorithm>

#include "toolkit/RepaintMemo.h"

namespace aurivel::toolkit {

class PlotLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QPointF position READ position WRITE setPosition)
    Q_PROPERTY(QSizeF boxSize READ boxSize WRITE setBoxSize)
    Q_PROPERTY(double rotationAngle READ rotationAngle WRITE setRotationAngle)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool keepInside READ keepInside WRITE setKeepInside)

public:
    explicit PlotLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // Top-left corner of the unturned box.
    QPointF position() const { return QPointF(m_x, m_y); }
    float positionX() const { return m_x; }
    float positionY() const { return m_y; }
    void setPosition(QPointF position) { setPosition(float(position.x()), float(position.y())); }
    void setPosition(float x, float y);

    QSizeF boxSize() const { return m_box; }
    void setBoxSize(QSizeF size);

    // Degrees, clockwise on screen (90 reads downwards, 270 upwards).
    double rotationAngle() const { return m_rotation; }
    void setRotationAngle(double degrees);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // When set, the box follows the text's size.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // When set, a label whose place would take any of it past its parent's
    // edges is shifted just inside them, so that it stays whole and readable.
    bool keepInside() const { return m_keepInside; }
    void setKeepInside(bool on);
    // The part of the parent kept inside instead of all of it (such as the
    // plot under a layer that spans more); an empty rectangle: all of it.
    QRect room() const { return m_room; }
    void setRoom(const QRect& room);

    QPoint origin() const { return m_origin; }
    void setOrigin(QPoint origin);

    void setLabelFont(const QFont& font);

    // Where the text itself shows, in the parent's coordinates: the box the
    // font's advance and height take, turned as the label is. Labels that
    // must not pile up are kept apart by these, not by their wider boxes.
    QRectF textBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void measure();
    void relayout();

    QString m_text;
    float m_x = 0.0f;
    float m_y = 0.0f;
    QSizeF m_box{20.0, 20.0};
    QRectF m_paintBox;   // the box in this widget's coordinates
    double m_rotation = 0.0;
    QColor m_color{Qt::black};
    double m_opacity = 1.0;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_autoSize = false;
    bool m_keepInside = false;
    QRect m_room;
    QPoint m_origin{0, 0};
    double m_textWidth = 0.0;
    double m_textHeight = 0.0;
    // The text laid out once per text and font: labels move and repaint
    // on every step of a drag or a slider, their texts seldom change.
    QStaticText m_laidOut;

    // What the last painting drew (compared exactly), and its pixels.
    struct Drawing {
        QString text;
        QFont font;
        QColor color;
        double opacity = 0.0;
        double rotation = 0.0;
        double at[4] = {0.0, 0.0, 0.0, 0.0};  // the box's centre and the text's place in it
        bool operator==(const Drawing& other) const
        {
            return text == other.text && font == other.font && color == other.color && opacity == other.opacity &&
                   rotation == other.rotation && std::equal(at, at + 4, other.at);
        }
    };
    Drawing m_drawn;
    RepaintMemo m_memo;
};

// Places labels in order of importance: each takes the first of its
// candidate boxes that lies inside `room` (when given) and overlaps no box
// taken before it, with `gap` pixels to spare; a label all of whose
// candidates fail steps aside and gets an empty box. Returns one box per
// label, in the given order.
QList<QRectF> PlaceApart(const QList<QList<QRectF>>& candidates, const QRectF& room = QRectF(), double gap = 1.0);

}  // namespace aurivel::toolkit
