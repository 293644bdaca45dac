// Typing a value into a readout.
//
// The readout stays a read-only line edit, looking as designed, until the
// user double-clicks it, presses Enter in it or starts typing in it. Enter
// then hands the text to the screen, which either takes it (and rewrites the
// readout as after any other change) or answers with the reason it cannot;
// the typed text then stays for correcting and the reason is shown in
// `reason`, as the readout's hint and in a message just beside the readout.
// Esc or leaving the readout puts back the value shown before.
//
// ReadTypedValue gives every screen the same rules and messages for a typed
// number: the value is taken as typed (never snapped, as a drag is), within
// the control's range, with no more decimals than the control's step.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace aurivel::toolkit {

// What a typed value may be.
struct TypedRule {
    QString name;     // as the messages name it: "β", "ct", "x"
    double low = 0.0;
    double high = 0.0;
    QString lowText;  // the ends as the messages show them
    QString highText;
    bool highIncluded = true;  // false: up to but not including `high`
    double step = 0.0;         // the smallest change ("0.01"); 0 for any
    QString stepText;
};

// The number `text` stands for under `rule`, or nothing and the reason
// (translated, one line, the typed text echoed shortened and readable).
std::optional<double> ReadTypedValue(const QString& text, const TypedRule& rule, QString& reason);

// `text` as a message may echo it: on one line, wide digits and letters as
// ordinary ones, at most 12 characters.
QString EchoedText(const QString& text);

class TypedEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool editing READ isEditing)
    Q_PROPERTY(QString reason READ reason NOTIFY reasonChanged)

public:
    // `editText` gives the text to start typing from (the bare number of
    // the readout); `take` applies a typed text and returns an empty string,
    // or returns why it cannot.
    TypedEntry(QLineEdit* field, std::function<QString()> editText, std::function<QString(const QString&)> take);
    ~TypedEntry() override;

    bool isEditing() const { return m_editing; }
    QString reason() const { return m_reason; }
    QLineEdit* field() const { return m_field; }
    // The message beside the readout ("<readout>Message"), shown while there
    // is a reason.
    QLabel* message() const { return m_message.data(); }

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
    void placeMessage();

    QLineEdit* m_field;
    QPointer<QLabel> m_message;
    std::function<QString()> m_editText;
    std::function<QString(const QString&)> m_take;
    QString m_hint;       // the readout's own hint
    QString m_shown;      // the text shown before typing began
    QString m_reason;
    bool m_editing = false;
};

}  // namespace aurivel::toolkit
