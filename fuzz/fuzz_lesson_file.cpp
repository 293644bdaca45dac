// Fuzz target: the lesson reader on arbitrary bytes.
//
// Every input is either refused with a one-line message and no lesson, or
// read whole with no message; a lesson read is written out and read back as
// the same lesson, and the reader gives the same answer every time.
#include "FuzzSupport.h"

#include "lessons/LessonFile.h"

using namespace fuzzsupport;
using namespace aurivel::lessons;

namespace {

const QStringList Screens = {QStringLiteral("lorentz"), QStringLiteral("momentum"), QStringLiteral("doppler"),
                             QStringLiteral("hyperbolic"), QStringLiteral("lab")};

// A table of keys of each kind, so that the state checks are reached.
std::optional<std::vector<StateKey>> Keys(const QString& screen)
{
    if (screen != QLatin1String("lorentz"))
        return std::nullopt;
    std::vector<StateKey> keys(4);
    keys[0].name = QStringLiteral("beta");
    keys[0].low = -0.99;
    keys[0].high = 0.99;
    keys[0].step = 0.01;
    keys[1].name = QStringLiteral("P");
    keys[1].kind = StateKey::Kind::Point;
    keys[2].name = QStringLiteral("hyperbolae");
    keys[2].kind = StateKey::Kind::Boolean;
    keys[3].name = QStringLiteral("wave");
    keys[3].kind = StateKey::Kind::Text;
    keys[3].choices = {QStringLiteral("light"), QStringLiteral("sound")};
    return keys;
}

std::string Text(const QString& s) { return s.toStdString(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const ReadResult read = ParseLesson(input, QStringLiteral("f.aurivel"), Screens, Keys);
    const std::string shown = quoted(std::string_view(input.constData(), size_t(input.size())));
    if (read.lesson) {
        FUZZ_CHECK(read.error.isEmpty(), shown + " read, yet refused: " + Text(read.error));
        FUZZ_CHECK(!read.lesson->steps.empty(), shown + " read with no steps");
        const QByteArray written = LessonText(*read.lesson);
        const ReadResult again = ParseLesson(written, QStringLiteral("f.aurivel"), Screens, Keys);
        FUZZ_CHECK(again.lesson, shown + " written, then refused: " + Text(again.error));
        FUZZ_CHECK(LessonText(*again.lesson) == written, shown + " reads back as another lesson");
    } else {
        FUZZ_CHECK(read.error.startsWith(QStringLiteral("f.aurivel")), shown + " refused without naming the file: " +
                                                                           Text(read.error));
        FUZZ_CHECK(!read.error.contains(QLatin1Char('\n')), shown + " refused in more than one line");
    }
    const ReadResult twice = ParseLesson(input, QStringLiteral("f.aurivel"), Screens, Keys);
    FUZZ_CHECK(twice.error == read.error && bool(twice.lesson) == bool(read.lesson), shown + " read two ways");
    return 0;
}
