// An explanation of a simulation shown inside the program, for screens whose
// document is not on the website: a bordered panel with a title, a few
// paragraphs of rich text (formulas included) and a close button.
//
// The screen's document button (or F1) toggles it; Esc (while the focus is
// in the panel, where opening puts it) or the close button hides it. It
// works offline: its text is part of the program. A screen whose document is
// on the website names it (setDocumentPath): the panel then ends with a
// link to it, and openDocument() opens it, or, when the address cannot be
// opened, says so at the panel's top and shows the panel instead.
//
// The text is an HTML file beside the screen's sources, compiled into the
// program (cmake/AddSimulation.cmake): explanation.html in English, the
// designed text, and explanation_de.html, explanation_nl.html translated
// whole, formulas included.
#pragma once

#include <QFrame>

class QLabel;
class QTextBrowser;

namespace aurivel::toolkit {

class SpeedButton;

// The explanation of the simulation in the folder `simulation` in
// `language`: its explanation_<language>.html, or its English
// explanation.html for "en" and for a language it has no file in. Empty
// when the simulation has no explanation in the program.
QString ExplanationHtml(const QString& simulation, const QString& language);

class ExplanationPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString html READ html WRITE setHtml)
    Q_PROPERTY(QString explanation READ explanation WRITE setExplanation)
    Q_PROPERTY(QString notice READ notice)

public:
    explicit ExplanationPanel(QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString html() const { return m_html; }
    void setHtml(const QString& html);

    // Shows the explanation of the simulation in the folder `simulation`,
    // in the language in use (ExplanationHtml).
    QString explanation() const { return m_explanation; }
    void setExplanation(const QString& simulation);

    // The panel's plain text, as a reader would copy it.
    QString plainText() const;

    // The web document this explanation summarises (a path on the website).
    QString documentPath() const { return m_documentPath; }
    void setDocumentPath(const QString& path);

    // Why the web document is not shown, at the panel's top; empty while
    // there is nothing to say.
    QString notice() const;

public slots:
    // Shows the panel over its parent (raised, focused) or hides it.
    void toggle();
    void open();
    void close();
    // Opens the web document in the browser; when it cannot be opened, the
    // panel opens instead with the reason at its top.
    void openDocument();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBody();
    void setNotice(const QString& notice);
    void placeParts();

    QLabel* m_title;
    QLabel* m_notice;
    QTextBrowser* m_text;
    SpeedButton* m_closeButton;
    QString m_html;
    QString m_explanation;
    QString m_documentPath;
};

}  // namespace aurivel::toolkit
