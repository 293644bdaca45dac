// Typing a value into a readout.
//
// The readout stays a read-only line edit, looking as designed, until the
// user double-clicks it, presses Enter in it or starts typing in it. Enter
// then hands the text to the screen, which either takes it (and rewrites the
// readout as after any other change) or answers with the reason it cannot;
// the typed text then stays for correcting and the reason is shown in
// `reason` and as the readout's hint. Esc or leaving the readout puts back
// the value shown before.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace aurivel::toolkit {

class TypedEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool editing READ isEditing)
    Q_PROPERTY(QString reason READ reason NOTIFY reasonChanged)

public:
    // `editText` gives the text to start typing from (the bare number of
    // the readout); `take` applies a typed text and returns an empty string,
    // or returns why it cannot.
    TypedEntry(QLineEdit* field, std::function<QString()> editText, std::function<QString(const QString&)> take);

    bool isEditing() const { return m_editing; }
    QString reason() const { return m_reason; }
    QLineEdit* field() const { return m_field; }

signals:
    void reasonChanged(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(bool keepText);
    void submit();
    void restore();
    void finish();
    void setReason(const QString& reason);

    QLineEdit* m_field;
    std::function<QString()> m_editText;
    std::function<QString(const QString&)> m_take;
    QString m_hint;       // the readout's own hint
    QString m_shown;      // the text shown before typing began
    QString m_reason;
    bool m_editing = false;
};

}  // namespace aurivel::toolkit
