// A group box that keeps its frame and title as a picture, drawn again only
// when its size, title, font, palette, style or state changes. The readouts
// inside a box change on every drag and slider step, and each repaint of one
// repaints the box beneath it; from the picture that is a small copy, where
// the style would lay out the title again every time.
#pragma once

#include <QGroupBox>
#include <QPixmap>

namespace aurivel::toolkit {

class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QString m_pictureKey;
};

}  // namespace aurivel::toolkit
