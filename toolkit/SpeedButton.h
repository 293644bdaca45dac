// The tool buttons of the window's and the simulations' toolbars.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace aurivel::toolkit {

// A flat tool button: either a text button with a coloured caption, or one
// of the drawn tool looks (left arrow, bordered "i", bordered cross).
class SpeedButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(Look look READ look WRITE setLook)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
public:
    enum class Look { Text, ArrowLeft, InfoBordered, EscapeBordered };
    Q_ENUM(Look)

    explicit SpeedButton(QWidget* parent = nullptr);

    Look look() const { return m_look; }
    void setLook(Look look);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& c);

    QSize sizeHint() const override { return QSize(48, 48); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Look m_look = Look::Text;
    QColor m_textColor = Qt::black;
    bool m_hovered = false;
    bool m_namedByHint = false;
};

}  // namespace aurivel::toolkit
