// An explanation of a simulation shown inside the program, for screens whose
// document is not on the website: a bordered panel with a title, a few
// paragraphs of rich text (formulas included) and a close button.
//
// The screen's document button toggles it; Esc (while the focus is in the
// panel, where opening puts it) or the close button hides it. It works
// offline: its text is part of the program.
#pragma once

#include <QFrame>

class QLabel;
class QTextBrowser;

namespace aurivel::toolkit {

class SpeedButton;

class ExplanationPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString html READ html WRITE setHtml)

public:
    explicit ExplanationPanel(QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString html() const { return m_html; }
    void setHtml(const QString& html);

    // The panel's plain text, as a reader would copy it.
    QString plainText() const;

public slots:
    // Shows the panel over its parent (raised, focused) or hides it.
    void toggle();
    void open();
    void close();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_title;
    QTextBrowser* m_text;
    SpeedButton* m_closeButton;
    QString m_html;
};

}  // namespace aurivel::toolkit
