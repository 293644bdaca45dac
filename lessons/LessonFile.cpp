/*
 * Checks and writes lesson files. A Reader walks the parsed JSON from the root through each step,
 * its question and its screen state, and the first refusal stops it with a located message, while
 * unknown keys only collect warnings. The screen's own key table, fetched through the StateKeys
 * callback, decides which state keys are checked and how. ReadLessonFile guards the file itself
 * (existence, kind, size, read errors) before handing its bytes to ParseLesson. LessonText and
 * SaveLessonFile go the other way and write only what differs from the defaults the reader
 * assumes.
 */
#include "lessons/LessonFile.h"

#include "text/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

#include <cmath>

namespace aurivel::lessons {
namespace {

// Used wherever a message quotes a number read from the file (version, tolerance, range ends,
// steps, choice index).
QString Number(double value) { return QString::fromStdString(FormatGeneral(value)); }

// A text from the file quoted in a message: on one line, and short.
QString Quoted(const QString& text)
{
    // simplified() trims the ends and turns every run of whitespace, newlines included, into one
    // space, so a quoted text cannot split a message over lines.
    QString line = text.simplified();
    // Longer texts keep 39 characters plus the ellipsis, 40 in all: a 50-character screen name
    // shows its first 39 and then "…".
    if (line.size() > 40)
        line = line.left(39) + QStringLiteral("…");
    return QStringLiteral("\"%1\"").arg(line);
}

// Supplies the "not …" half of wrongType's "must be X, not Y"; an absent value (Undefined) reads
// as "nothing", as when "choices" is missing from a choice question.
QString TypeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("true or false");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

// The line and column (from 1) of a character offset into UTF-8 text.
std::pair<int, int> LineAndColumn(const QByteArray& text, int offset)
{
    // The offset counts bytes. A byte of the form 10xxxxxx continues a UTF-8 character and does
    // not advance the column, so "é" (0xC3 0xA9) counts once. Counting stops at the end of the
    // text when the offset lies past it.
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < text.size(); ++i) {
        if (text.at(i) == '\n') {
            ++line;
            column = 1;
        } else if ((uchar(text.at(i)) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// Reads one lesson, remembering where it is so that a refusal can say so.
// Each check returns false after setting `error`; the first refusal ends
// the reading.
class Reader {
public:
    // The screen list and key table are held by reference and must outlive the Reader; ParseLesson
    // only ever uses it as a temporary within one call.
    Reader(QString fileName, const QStringList& screens, const StateKeys& keys)
        : m_file(std::move(fileName)), m_screens(screens), m_keys(keys)
    {
    }

    ReadResult read(const QByteArray& text);

private:
    // Builds "file, step N, "key": why", naming the step only once the steps loop has begun
    // (m_step > 0) and the key only when one is given. It returns false so a check can end with
    // `return refuse(...)`.
    bool refuse(const QString& key, const QString& why)
    {
        QString where = m_file;
        if (m_step > 0)
            where += QStringLiteral(", step %1").arg(m_step);
        if (!key.isEmpty())
            where += QStringLiteral(", \"%1\"").arg(key);
        m_error = QStringLiteral("%1: %2").arg(where, why);
        return false;
    }

    void unknown(const QString& key)
    {
        // The text names only the file and the key path, not the step, so the same unknown key in
        // several steps gives a single warning.
        const QString warning = QStringLiteral("%1: \"%2\" is not a key this version knows; it is ignored").arg(m_file, key);
        if (!m_warnings.contains(warning))
            m_warnings << warning;
    }

    // Reports every key of `object` not in `known`, under `prefix`.
    void unknownKeys(const QJsonObject& object, const QStringList& known, const QString& prefix)
    {
        // The prefix turns a key into its path in messages, such as "question.hint" or
        // "state.speed".
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!known.contains(it.key()))
                unknown(prefix + it.key());
        }
    }

    bool wrongType(const QString& key, const QJsonValue& value, const QString& expected)
    {
        return refuse(key, QStringLiteral("must be %1, not %2").arg(expected, TypeName(value)));
    }

    // `name` is looked up in the object, while `key` is the path shown in a message. A missing
    // optional text leaves `out` as it was.
    bool textAt(const QJsonObject& object, const QString& name, const QString& key, QString& out, bool required)
    {
        const QJsonValue value = object.value(name);
        if (value.isUndefined()) {
            if (required)
                return refuse(key, QStringLiteral("is missing"));
            return true;
        }
        if (!value.isString())
            return wrongType(key, value, QStringLiteral("a text"));
        out = value.toString();
        return true;
    }

    bool number(const QJsonValue& value, const QString& key, double& out)
    {
        // Any JSON number passes isDouble, integers included; non-finite values are then refused
        // separately.
        if (!value.isDouble())
            return wrongType(key, value, QStringLiteral("a number"));
        out = value.toDouble();
        if (!std::isfinite(out))
            return refuse(key, QStringLiteral("must be a finite number"));
        return true;
    }

    bool objectAt(const QJsonObject& parent, const QString& name, const QString& key, QJsonObject& out)
    {
        // A missing object is no error and leaves `out` as it was (empty for a fresh Step).
        // Callers that need to know whether the key was there ask the object with contains.
        const QJsonValue value = parent.value(name);
        if (value.isUndefined())
            return true;
        if (!value.isObject())
            return wrongType(key, value, QStringLiteral("an object"));
        out = value.toObject();
        return true;
    }

    bool step(const QJsonValue& value, Step& out);
    bool question(const QJsonObject& object, Question& out);
    bool state(const QJsonObject& object, const QString& screen, const QString& prefix);
    bool stateValue(const StateKey& key, const QJsonValue& value, const QString& path);

    QString m_file;
    const QStringList& m_screens;
    const StateKeys& m_keys;
    // 0 while the root is checked; from 1 for the first step, raised before each step is read.
    int m_step = 0;
    QString m_error;
    QStringList m_warnings;
};

ReadResult Reader::read(const QByteArray& text)
{
    ReadResult result;
    // Every exit goes through here, and a set error drops any lesson, so a result holds either a
    // lesson or an error, never both; warnings are kept in either case.
    auto done = [&]() {
        result.error = m_error;
        result.warnings = m_warnings;
        if (!m_error.isEmpty())
            result.lesson.reset();
        return result;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // QJsonParseError gives a byte offset, turned into the line and column a person sees in an
        // editor.
        const auto [line, column] = LineAndColumn(text, parseError.offset);
        refuse(QString(), QStringLiteral("not a lesson: the JSON text breaks off or is wrong at line %1, column %2 (%3)")
                              .arg(line)
                              .arg(column)
                              .arg(parseError.errorString()));
        return done();
    }
    if (!document.isObject()) {
        refuse(QString(), QStringLiteral("not a lesson: the file holds no JSON object"));
        return done();
    }
    const QJsonObject root = document.object();
    const QJsonValue format = root.value(QStringLiteral("format"));
    // toString() of a non-string gives an empty text, so a number or list in "format" also fails
    // here; the message quotes a string and otherwise names the type.
    if (format.toString() != QLatin1String(LessonFormat)) {
        refuse(QStringLiteral("format"), format.isUndefined()
                                             ? QStringLiteral("missing: this is not a lesson file")
                                             : QStringLiteral("is %1, not \"%2\": this is not a lesson file")
                                                   .arg(format.isString() ? Quoted(format.toString()) : TypeName(format),
                                                        QLatin1String(LessonFormat)));
        return done();
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    double v = 0;
    if (version.isUndefined()) {
        refuse(QStringLiteral("version"), QStringLiteral("is missing"));
        return done();
    }
    if (!number(version, QStringLiteral("version"), v))
        return done();
    // Refuses fractions and anything below 1, e.g. 1.5 or 0, before the newer-version test, so
    // that test sees only whole numbers.
    if (v != std::floor(v) || v < 1) {
        refuse(QStringLiteral("version"), QStringLiteral("must be a whole number from 1, not %1").arg(Number(v)));
        return done();
    }
    if (v > LessonVersion) {
        refuse(QStringLiteral("version"),
               QStringLiteral("the lesson was written for a newer version of the program (lesson version %1; this "
                              "program reads version %2)")
                   .arg(Number(v))
                   .arg(LessonVersion));
        return done();
    }
    Lesson lesson;
    if (!textAt(root, QStringLiteral("title"), QStringLiteral("title"), lesson.title, false))
        return done();
    // Runs before "steps" is checked, so unknown root keys are reported even when the steps are
    // then refused.
    unknownKeys(root, {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("title"), QStringLiteral("steps")},
                QString());
    const QJsonValue steps = root.value(QStringLiteral("steps"));
    if (steps.isUndefined()) {
        refuse(QStringLiteral("steps"), QStringLiteral("is missing: a lesson has at least one step"));
        return done();
    }
    if (!steps.isArray()) {
        wrongType(QStringLiteral("steps"), steps, QStringLiteral("a list"));
        return done();
    }
    if (steps.toArray().isEmpty()) {
        refuse(QStringLiteral("steps"), QStringLiteral("is empty: a lesson has at least one step"));
        return done();
    }
    // Steps are read in order and the first bad one ends everything: a lesson whose third step
    // fails yields no lesson, not two steps.
    for (const QJsonValue& value : steps.toArray()) {
        ++m_step;
        Step step;
        if (!this->step(value, step))
            return done();
        lesson.steps.push_back(std::move(step));
    }
    result.lesson = std::move(lesson);
    return done();
}

bool Reader::step(const QJsonValue& value, Step& out)
{
    if (!value.isObject())
        return wrongType(QString(), value, QStringLiteral("an object"));
    const QJsonObject object = value.toObject();
    // The screen comes first because the keys its state may hold depend on it.
    if (!textAt(object, QStringLiteral("screen"), QStringLiteral("screen"), out.screen, true))
        return false;
    // The refusal lists every screen name of the program so the author can pick the right one.
    if (!m_screens.contains(out.screen))
        return refuse(QStringLiteral("screen"), QStringLiteral("%1 is not a screen of this program (%2)")
                                                    .arg(Quoted(out.screen), m_screens.join(QStringLiteral(", "))));
    // A step without "state" checks an empty object, which passes; the screen then keeps its start
    // values.
    if (!objectAt(object, QStringLiteral("state"), QStringLiteral("state"), out.state) ||
        !state(out.state, out.screen, QStringLiteral("state.")))
        return false;
    if (!textAt(object, QStringLiteral("note"), QStringLiteral("note"), out.note, false))
        return false;
    QJsonObject question;
    if (!objectAt(object, QStringLiteral("question"), QStringLiteral("question"), question))
        return false;
    // Presence is tested here because objectAt has already refused a non-object and leaves an
    // empty object for a missing key.
    if (object.contains(QStringLiteral("question"))) {
        Question q;
        if (!this->question(question, q))
            return false;
        out.question = std::move(q);
    }
    // The reveal is checked against the same screen keys as the state, with "reveal." in its
    // paths.
    if (!objectAt(object, QStringLiteral("reveal"), QStringLiteral("reveal"), out.reveal) ||
        !state(out.reveal, out.screen, QStringLiteral("reveal.")))
        return false;
    // Only the key's presence counts, so even an empty "reveal": {} without a question is refused.
    if (object.contains(QStringLiteral("reveal")) && !out.question)
        return refuse(QStringLiteral("reveal"), QStringLiteral("needs a question to follow"));
    unknownKeys(object,
                {QStringLiteral("screen"), QStringLiteral("state"), QStringLiteral("note"), QStringLiteral("question"),
                 QStringLiteral("reveal")},
                QString());
    return true;
}

bool Reader::question(const QJsonObject& object, Question& out)
{
    if (!textAt(object, QStringLiteral("ask"), QStringLiteral("question.ask"), out.ask, true))
        return false;
    QString kind;
    if (!textAt(object, QStringLiteral("kind"), QStringLiteral("question.kind"), kind, true))
        return false;
    // The answer's presence is checked before the kind is known, so a missing answer is reported
    // ahead of an unknown kind.
    const QJsonValue answer = object.value(QStringLiteral("answer"));
    if (answer.isUndefined())
        return refuse(QStringLiteral("question.answer"), QStringLiteral("is missing"));
    if (kind == QLatin1String("choice")) {
        out.kind = Question::Kind::Choice;
        const QJsonValue choices = object.value(QStringLiteral("choices"));
        // A missing "choices" is Undefined and is refused as "not nothing".
        if (!choices.isArray())
            return wrongType(QStringLiteral("question.choices"), choices, QStringLiteral("a list of texts"));
        for (const QJsonValue& choice : choices.toArray()) {
            if (!choice.isString())
                return wrongType(QStringLiteral("question.choices"), choice, QStringLiteral("a list of texts"));
            out.choices << choice.toString();
        }
        if (out.choices.size() < 2)
            return refuse(QStringLiteral("question.choices"), QStringLiteral("must offer at least two answers"));
        double index = 0;
        if (!number(answer, QStringLiteral("question.answer"), index))
            return false;
        // With three choices the answer must be 0, 1 or 2; 1.0 passes as whole, while 1.5 or 3 are
        // refused.
        if (index != std::floor(index) || index < 0 || index >= out.choices.size())
            return refuse(QStringLiteral("question.answer"),
                          QStringLiteral("must be the index of a choice, 0 to %1, not %2")
                              .arg(out.choices.size() - 1)
                              .arg(Number(index)));
        out.answerIndex = int(index);
        unknownKeys(object, {QStringLiteral("ask"), QStringLiteral("kind"), QStringLiteral("choices"), QStringLiteral("answer")},
                    QStringLiteral("question."));
        return true;
    }
    // Anything but "choice" and "number" is refused, including an empty kind text.
    if (kind != QLatin1String("number"))
        return refuse(QStringLiteral("question.kind"),
                      QStringLiteral("%1 is not a kind of question (\"choice\", \"number\")").arg(Quoted(kind)));
    out.kind = Question::Kind::Number;
    if (!number(answer, QStringLiteral("question.answer"), out.answer))
        return false;
    // Both tolerances are optional and keep their default of 0 when absent. With both 0,
    // NumberHolds accepts only the exact answer.
    for (const auto& [name, target] : {std::pair{QStringLiteral("tolerance"), &out.tolerance},
                                       std::pair{QStringLiteral("tolerance_abs"), &out.toleranceAbs}}) {
        const QJsonValue value = object.value(name);
        if (value.isUndefined())
            continue;
        if (!number(value, QStringLiteral("question.") + name, *target))
            return false;
        if (*target < 0)
            return refuse(QStringLiteral("question.") + name,
                          QStringLiteral("must be 0 or more, not %1").arg(Number(*target)));
    }
    if (!textAt(object, QStringLiteral("unit"), QStringLiteral("question.unit"), out.unit, false))
        return false;
    // Number questions list no "choices", so a choice list on a number question only draws a
    // warning, as tolerances do on a choice question.
    unknownKeys(object,
                {QStringLiteral("ask"), QStringLiteral("kind"), QStringLiteral("answer"), QStringLiteral("tolerance"),
                 QStringLiteral("tolerance_abs"), QStringLiteral("unit")},
                QStringLiteral("question."));
    return true;
}

bool Reader::state(const QJsonObject& object, const QString& screen, const QString& prefix)
{
    // An empty callback or a screen absent from the table gives no keys, so every state key of
    // such a screen is only warned about as unknown.
    const std::optional<std::vector<StateKey>> keys = m_keys ? m_keys(screen) : std::nullopt;
    QStringList known;
    if (keys) {
        for (const StateKey& key : *keys) {
            known << key.name;
            const QJsonValue value = object.value(key.name);
            // Only keys present in the object are checked; an absent key leaves the screen's start
            // value alone.
            if (!value.isUndefined() && !stateValue(key, value, prefix + key.name))
                return false;
        }
    }
    unknownKeys(object, known, prefix);
    return true;
}

bool Reader::stateValue(const StateKey& key, const QJsonValue& value, const QString& path)
{
    // Messages about ranges and steps use the screen's shown name, falling back to the file key.
    const QString shown = key.shownName.isEmpty() ? key.name : key.shownName;
    switch (key.kind) {
    // Any values are not looked at here; the screen's own reader of them does that.
    case StateKey::Kind::Any:
        return true;
    case StateKey::Kind::Boolean:
        return value.isBool() || wrongType(path, value, QStringLiteral("true or false"));
    case StateKey::Kind::Text:
        if (!value.isString())
            return wrongType(path, value, QStringLiteral("a text"));
        if (!key.choices.isEmpty() && !key.choices.contains(value.toString()))
            return refuse(path, QStringLiteral("%1 is not one of %2")
                                    .arg(Quoted(value.toString()), key.choices.join(QStringLiteral(", "))));
        return true;
    case StateKey::Kind::Point: {
        if (!value.isObject())
            return wrongType(path, value, QStringLiteral("an object with \"ct\" and \"x\""));
        const QJsonObject point = value.toObject();
        // Each coordinate is optional and only checked; the point stays as JSON in the step's
        // state.
        for (const QString& coordinate : {QStringLiteral("ct"), QStringLiteral("x")}) {
            const QJsonValue c = point.value(coordinate);
            double unused = 0;
            if (!c.isUndefined() && !number(c, path + QLatin1Char('.') + coordinate, unused))
                return false;
        }
        unknownKeys(point, {QStringLiteral("ct"), QStringLiteral("x")}, path + QLatin1Char('.'));
        return true;
    }
    case StateKey::Kind::Number: {
        double x = 0;
        if (!number(value, path, x))
            return false;
        // With low 0, high 1 and highOpen, 0.99 passes and 1 is refused; without highOpen, 1
        // passes.
        const bool inside = x >= key.low && (key.highOpen ? x < key.high : x <= key.high);
        if (!inside)
            return refuse(path, key.highOpen ? QStringLiteral("%1 lies from %2 up to but not including %3")
                                                   .arg(shown, Number(key.low), Number(key.high))
                                             : QStringLiteral("%1 lies between %2 and %3")
                                                   .arg(shown, Number(key.low), Number(key.high)));
        if (key.step > 0) {
            // A whole number of steps, within what the decimal text of the
            // step itself can say (0.29 is 29 steps of 0.01, though
            // 0.29 / 0.01 is 28.999999999999996).
            const double steps = x / key.step;
            // The allowance grows with the step count. For a far-off value such as 0.295 with step
            // 0.01, steps is 29.5, half a step from a whole number, so it is refused.
            if (std::abs(steps - std::round(steps)) > 1e-9 * std::max(1.0, std::abs(steps)))
                return refuse(path, QStringLiteral("%1 moves in steps of %2; %3 is between two steps")
                                        .arg(shown, Number(key.step), Number(x)));
        }
        return true;
    }
    }
    return true;
}

}  // namespace

bool NumberHolds(const Question& question, double value)
{
    // For answer 2, tolerance 0.05 and tolerance_abs 0.01 the allowance is max(0.1, 0.01) = 0.1,
    // so 2.08 holds and 2.11 does not. The absolute part matters for an answer of 0, where the
    // relative part is 0.
    const double allowed = std::max(question.tolerance * std::abs(question.answer), question.toleranceAbs);
    return std::abs(value - question.answer) <= allowed;
}

ReadResult ParseLesson(const QByteArray& text, const QString& fileName, const QStringList& screens,
                       const StateKeys& keys)
{
    return Reader(fileName, screens, keys).read(text);
}

ReadResult ReadLessonFile(const QString& path, const QStringList& screens, const StateKeys& keys)
{
    ReadResult result;
    const QFileInfo info(path);
    // Messages name the file without its folders, falling back to the path as given when it has no
    // file name.
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    if (!info.exists()) {
        result.error = QStringLiteral("%1: no such file").arg(name);
        return result;
    }
    if (info.isDir()) {
        result.error = QStringLiteral("%1: is a folder, not a lesson file").arg(name);
        return result;
    }
    // A FIFO or a device would block or never end: only plain files are read.
    if (!info.isFile()) {
        result.error = QStringLiteral("%1: is not a regular file").arg(name);
        return result;
    }
    // The reported size is tested before opening, so an oversized file is never read.
    if (info.size() > MaxLessonBytes) {
        result.error = QStringLiteral("%1: is larger than 1 MiB, far more than a lesson needs; it is not read").arg(name);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1: cannot be read (%2)").arg(name, file.errorString());
        return result;
    }
    // The size may have changed since it was asked: read at most one byte
    // past the limit to tell.
    const QByteArray text = file.read(MaxLessonBytes + 1);
    if (text.size() > MaxLessonBytes) {
        result.error = QStringLiteral("%1: is larger than 1 MiB, far more than a lesson needs; it is not read").arg(name);
        return result;
    }
    // A read error found after reading is reported rather than checking partial text.
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("%1: cannot be read (%2)").arg(name, file.errorString());
        return result;
    }
    return ParseLesson(text, name, screens, keys);
}

// Fields left at their defaults (empty state, note, unit, title or reveal; zero tolerances) are
// left out, which the reader turns back into the same defaults.
QByteArray LessonText(const Lesson& lesson)
{
    QJsonArray steps;
    for (const Step& step : lesson.steps) {
        QJsonObject s;
        s.insert(QStringLiteral("screen"), step.screen);
        if (!step.state.isEmpty())
            s.insert(QStringLiteral("state"), step.state);
        if (!step.note.isEmpty())
            s.insert(QStringLiteral("note"), step.note);
        if (step.question) {
            const Question& q = *step.question;
            QJsonObject question;
            question.insert(QStringLiteral("ask"), q.ask);
            if (q.kind == Question::Kind::Choice) {
                question.insert(QStringLiteral("kind"), QStringLiteral("choice"));
                question.insert(QStringLiteral("choices"), QJsonArray::fromStringList(q.choices));
                // The answer is written as the choice index, the form the reader accepts for
                // choice questions.
                question.insert(QStringLiteral("answer"), q.answerIndex);
            } else {
                question.insert(QStringLiteral("kind"), QStringLiteral("number"));
                question.insert(QStringLiteral("answer"), q.answer);
                if (q.tolerance > 0)
                    question.insert(QStringLiteral("tolerance"), q.tolerance);
                if (q.toleranceAbs > 0)
                    question.insert(QStringLiteral("tolerance_abs"), q.toleranceAbs);
                if (!q.unit.isEmpty())
                    question.insert(QStringLiteral("unit"), q.unit);
            }
            s.insert(QStringLiteral("question"), question);
            // The reveal is written only inside a question, matching the reader's rule that a
            // reveal needs a question.
            if (!step.reveal.isEmpty())
                s.insert(QStringLiteral("reveal"), step.reveal);
        }
        steps.append(s);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(LessonFormat));
    // The format and the current LessonVersion are always written, whatever version the lesson was
    // read from.
    root.insert(QStringLiteral("version"), LessonVersion);
    if (!lesson.title.isEmpty())
        root.insert(QStringLiteral("title"), lesson.title);
    root.insert(QStringLiteral("steps"), steps);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString SaveLessonFile(const QString& path, const Lesson& lesson)
{
    const QString name = QFileInfo(path).fileName();
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: cannot be written (%2)").arg(name, file.errorString());
    const QByteArray text = LessonText(lesson);
    // A short write cancels the save, so the later commit cannot replace the old file with a
    // cut-off one. The error text is taken before cancelling.
    if (file.write(text) != text.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return QStringLiteral("%1: cannot be written (%2)").arg(name, why);
    }
    if (!file.commit())
        return QStringLiteral("%1: cannot be written (%2)").arg(name, file.errorString());
    // The empty text tells the caller the file was written.
    return QString();
}

}  // namespace aurivel::lessons
