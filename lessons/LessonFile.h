// Lesson files: a prepared state of one or more screens, walked through in
// steps, each with a note and perhaps a question.
//
// A lesson is one small UTF-8 JSON text (extension ".aurivel", media type
// application/x-aurivel-lesson):
//
//   { "format": "aurivel-lesson", "version": 1, "title": "…",
//     "steps": [ { "screen": "lorentz", "state": { … }, "note": "…",
//                  "question": { … }, "reveal": { … } }, … ] }
//
// The whole file is read and checked before anything of it is used, so a
// screen is never left half set: a refusal names the file, the step and the
// key, and says why. Keys this version does not know are listed once as
// warnings and otherwise ignored. What a step's `state` may hold is each
// screen's own affair: a screen gives the reader a table of its keys
// (StateKey), which are checked here for type, range and step, with the
// wording a typed value gets.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace aurivel::lessons {

// The format name and the newest version this program reads and writes.
inline constexpr const char* LessonFormat = "aurivel-lesson";
inline constexpr int LessonVersion = 1;
// The extension and media type of a lesson file.
inline constexpr const char* LessonSuffix = "aurivel";
inline constexpr const char* LessonMediaType = "application/x-aurivel-lesson";
// Larger files are refused unread: a lesson is a few kilobytes.
inline constexpr qint64 MaxLessonBytes = 1024 * 1024;

// A question a step asks before it reveals its answer.
struct Question {
    enum class Kind { Choice, Number };
    QString ask;
    Kind kind = Kind::Number;
    QStringList choices;       // Choice: the offered answers
    int answerIndex = 0;       // Choice: the index of the right one
    double answer = 0.0;       // Number: the right value
    double tolerance = 0.0;    // Number: relative tolerance
    double toleranceAbs = 0.0; // Number: absolute tolerance, for answers at or near 0
    QString unit;              // Number: shown after the field, may be empty
};

// Whether `value` answers a number question: |value − answer| ≤
// max(tolerance · |answer|, tolerance_abs).
bool NumberHolds(const Question& question, double value);

struct Step {
    QString screen;      // one of the command line's screen names
    QJsonObject state;   // what that screen's user can set; missing keys keep the start value
    QString note;
    std::optional<Question> question;
    QJsonObject reveal;  // a state applied once the question is answered
};

struct Lesson {
    QString title;
    std::vector<Step> steps;
};

// One key a screen's state may hold.
struct StateKey {
    // Any: a value of any type, checked by the screen's own reader of it
    // (a scene's lists of bodies and signals, say).
    enum class Kind { Number, Boolean, Text, Point, Any };
    QString name;        // the key in the file
    Kind kind = Kind::Number;
    QString shownName;   // how a message names it ("β"); the key when empty
    double low = 0.0;    // Number: the range, both ends allowed
    double high = 0.0;
    double step = 0.0;   // Number: values must be whole multiples of it (0: any)
    bool highOpen = false;  // Number: the upper end itself is outside ("0 ≤ β < 1")
    QStringList choices;    // Text: the values allowed (empty: any text)
};

// Keys of each kind, as a screen's table lists them.
inline StateKey NumberKey(const QString& name, const QString& shownName, double low, double high, double step)
{
    StateKey key;
    key.name = name;
    key.shownName = shownName;
    key.low = low;
    key.high = high;
    key.step = step;
    return key;
}
inline StateKey OtherKey(const QString& name, StateKey::Kind kind, const QStringList& choices = {})
{
    StateKey key;
    key.name = name;
    key.kind = kind;
    key.choices = choices;
    return key;
}

// The keys each screen's state may hold, by screen name; a screen not in
// the table takes no state keys at all.
using StateKeys = std::function<std::optional<std::vector<StateKey>>(const QString& screen)>;

// A lesson read and checked, or the one reason it was refused.
struct ReadResult {
    std::optional<Lesson> lesson;
    QString error;          // names the file, and where it applies, the step and the key
    QStringList warnings;   // keys not known to this version, each once
};

// Reads and checks the lesson file at `path`: refused when it is no
// regular readable file, is larger than MaxLessonBytes, or fails
// ParseLesson.
ReadResult ReadLessonFile(const QString& path, const QStringList& screens, const StateKeys& keys);

// Checks the text of a lesson; `fileName` only names it in messages.
ReadResult ParseLesson(const QByteArray& text, const QString& fileName, const QStringList& screens,
                       const StateKeys& keys);

// The JSON text of a lesson, as ReadLessonFile reads it back.
QByteArray LessonText(const Lesson& lesson);

// Writes a lesson through a save file: the old file, if any, stays as it
// was unless the whole new one is written. Returns an empty string, or why
// it could not.
QString SaveLessonFile(const QString& path, const Lesson& lesson);

}  // namespace aurivel::lessons
