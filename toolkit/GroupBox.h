// A group box that keeps its frame and title as a picture, drawn again only
// when its size, title, font, palette, style or state changes. The readouts
// inside a box change on every drag and slider step, and each repaint of one
// repaints the box beneath it; from the picture that is a small copy, where
// the style would lay out the title again every time.
#pragma once

#include <QFont>
#include <QGroupBox>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyle>

namespace aurivel::toolkit {

class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the style's drawing of the box depends on.
    struct Drawn {
        QString title;
        QSize size;
        qreal ratio = 0.0;
        QFont font;
        qint64 palette = 0;
        int state = 0;
        int subControls = 0;
        const QStyle* style = nullptr;
        bool operator==(const Drawn&) const = default;
    };
    QPixmap m_picture;
    Drawn m_drawn;
};

}  // namespace aurivel::toolkit
