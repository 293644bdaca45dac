// Short texts a diagram draws at a baseline point on every repaint ("ct′",
// "φ/2"), each laid out once per text and font and then drawn as static
// text: a slider step repaints the whole diagram, the texts seldom change.
#pragma once

#include <QHash>
#include <QPointF>
#include <QStaticText>
#include <QString>

class QPainter;

namespace aurivel::toolkit {

class StaticLabels {
public:
    // As QPainter::drawText(baseline, text), in the painter's font and pen.
    void draw(QPainter& painter, QPointF baseline, const QString& text);

private:
    struct LaidOut {
        QStaticText text;
        double ascent = 0.0;
    };
    QHash<QString, LaidOut> m_laidOut;  // by font and text
};

}  // namespace aurivel::toolkit
