/*
 * Reads the program's arguments with QCommandLineParser before any window exists and turns them
 * into StartOptions or an exit code. Every refused value is echoed back shortened to one line by
 * Echoed, and Refuse prints it with a pointer to --help. The other functions look at the raw
 * arguments and the environment instead of the parser. They find the Qt platform asked for, check
 * that Qt has a plugin for it, and judge whether a display can be expected.
 */
#include "app/CommandLine.h"
#include "app/DisplayScale.h"
#include "app/LessonHost.h"

#include "Settings.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QtGui/qpa/qplatformintegrationfactory_p.h>

namespace aurivel {

namespace {

// The longest part of a refused value that is echoed back.
constexpr int EchoedLength = 40;

// `text` as it is echoed in a message: on one line, and cut after
// EchoedLength characters (a value may be a whole file pasted in).
QString Echoed(const QString& text)
{
    QString shown;
    // Example: a 50-character value keeps its first 40 characters plus an ellipsis, and a newline
    // inside it becomes the replacement character.
    for (const QChar c : text) {
        // A character outside the BMP (two UTF-16 units) is kept whole.
        if (shown.size() >= EchoedLength && !c.isLowSurrogate()) {
            shown += QChar(0x2026);
            break;
        }
        shown += c.isPrint() || c.isSurrogate() ? c : QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(qUtf8Printable(text), stream);
    // Flushed at once, because the caller may end the process straight after printing.
    std::fflush(stream);
}

int Refuse(std::FILE* err, const QString& reason)
{
    Print(err, QStringLiteral("aurivel: %1\nTry 'aurivel --help' for more information.\n").arg(reason));
    // Exit code 2 marks a usage error, as against 0 for --help and --version.
    return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(const QStringList& arguments, StartOptions& options, std::FILE* out,
                                   std::FILE* err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Interactive simulations of special relativity."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and ends."));
    const QCommandLineOption screen(
        QStringLiteral("screen"),
        QStringLiteral("Opens the simulation NAME at start: %1.").arg(ScreenNames().join(QStringLiteral(", "))),
        QStringLiteral("NAME"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Shows the whole layout at factor F (0.5 to 4) instead of the factor chosen for the screen, "
                       "from now on; auto chooses it for the screen again."),
        QStringLiteral("F"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Shows the program in language CODE: en, de or nl."),
                                      QStringLiteral("CODE"));
    // Qt's own options (-platform, -display, ...) pass through to Qt.
    const QCommandLineOption platform(QStringLiteral("platform"), QStringLiteral("Qt's platform plugin."),
                                      QStringLiteral("NAME"));
    const QCommandLineOption display(QStringLiteral("display"), QStringLiteral("The X display to use."),
                                     QStringLiteral("NAME"));
    // Copies exist only so the flag can be set; only these hidden copies are registered, letting
    // the parser accept Qt's options instead of failing on them.
    QCommandLineOption qtPlatform = platform;
    QCommandLineOption qtDisplay = display;
    qtPlatform.setFlags(QCommandLineOption::HiddenFromHelp);
    qtDisplay.setFlags(QCommandLineOption::HiddenFromHelp);
    for (const QCommandLineOption* option :
         std::initializer_list<const QCommandLineOption*>{&help, &version, &screen, &scale, &language, &qtPlatform,
                                                          &qtDisplay})
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Opens the lesson FILE (.aurivel)."));
    // With this mode "-platform" or "-screen" is read as one long option, not as a cluster of
    // single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    if (!parser.parse(arguments)) {
        // Qt names the offending option or value in quotes: cut it too.
        QString error = parser.errorText();
        // Everything between the first and the last quote is shortened, e.g. "Unknown option
        // 'aaaa…'", however long the pasted text.
        const qsizetype open = error.indexOf(QLatin1Char('\''));
        const qsizetype close = error.lastIndexOf(QLatin1Char('\''));
        if (open >= 0 && close > open)
            error.replace(open + 1, close - open - 1, Echoed(error.mid(open + 1, close - open - 1)));
        return Refuse(err, error);
    }
    if (parser.isSet(help)) {
        // If the help text holds the "<executable_name>" placeholder, it becomes "aurivel".
        Print(out, parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("aurivel")));
        return 0;
    }
    if (parser.isSet(version)) {
        Print(out, QStringLiteral("aurivel %1\n").arg(QString::fromLatin1(settings::Version)));
        return 0;
    }
    // One lesson file, read and checked whole before any window opens.
    const QStringList files = parser.positionalArguments();
    // Only one FILE is taken; the message names the second.
    if (files.size() > 1)
        return Refuse(err, QStringLiteral("unexpected argument '%1'").arg(Echoed(files.at(1))));
    if (!files.isEmpty()) {
        // The lesson is read and checked here, so a bad file ends the run with exit code 2 before
        // the display is needed.
        const lessons::ReadResult read = ReadLesson(files.first());
        if (!read.lesson) {
            const QString name = QFileInfo(files.first()).fileName();
            QString error = read.error;
            // The name is shortened only when the error begins with the bare file name; otherwise
            // the error is printed as it came.
            if (error.startsWith(name))
                error.replace(0, name.size(), Echoed(name));
            return Refuse(err, error);
        }
        options.lessonFile = files.first();
    }
    // An option given more than once is checked in every occurrence; the
    // last one counts.
    for (const QString& value : parser.values(scale)) {
        // "auto": the scale chosen for the screen, and none remembered.
        if (value == QLatin1String("auto")) {
            // Example: "--scale 2 --scale auto" ends with no scale and automaticScale true; the
            // reverse order ends with 2.
            options.automaticScale = true;
            options.scale.reset();
            continue;
        }
        options.automaticScale = false;
        QString error;
        options.scale = ParseScale(value, &error);
        if (!options.scale)
            return Refuse(err, QStringLiteral("--scale: %1").arg(error.replace(value, Echoed(value))));
    }
    // As with --scale, a bad earlier occurrence refuses the run even if a later one is valid.
    for (const QString& value : parser.values(screen)) {
        if (!ScreenNames().contains(value))
            return Refuse(err, QStringLiteral("--screen: '%1' is not one of %2")
                                   .arg(Echoed(value), ScreenNames().join(QStringLiteral(", "))));
        options.screen = value;
    }
    const QStringList known = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("nl")};
    for (const QString& value : parser.values(language)) {
        if (!known.contains(value))
            return Refuse(err, QStringLiteral("--language: '%1' is not one of en, de, nl").arg(Echoed(value)));
        options.language = value;
    }
    // No exit code: the caller goes on to start the program with `options`.
    return std::nullopt;
}

namespace {

// The platform the run asks Qt for: the last -platform given, else
// QT_QPA_PLATFORM; empty for Qt's default.
QString RequestedPlatform(const QStringList& arguments)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Index 0, the program's name, is skipped, and a final "-platform" with no value after it is
    // ignored; the last pair wins over QT_QPA_PLATFORM.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            platform = arguments.at(i + 1);
    }
    return platform;
}

}  // namespace

QString UnknownPlatformMessage(const QStringList& arguments)
{
    const QString requested = RequestedPlatform(arguments);
    if (requested.isEmpty())
        return QString();
    // Only the single-dash "-platformpluginpath" is looked for here, and its last value wins over
    // the environment.
    QString pluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platformpluginpath"))
            pluginPath = arguments.at(i + 1);
    }
    const QStringList available = QPlatformIntegrationFactory::keys(pluginPath);
    // "wayland;xcb" asks for the first of them that works, each with its
    // options after a ':'.
    for (const QString& entry : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Example: "wayland;xcb:foo" checks "wayland", then "xcb", case-insensitively; one known
        // plugin is enough to return empty.
        if (available.contains(entry.section(QLatin1Char(':'), 0, 0), Qt::CaseInsensitive))
            return QString();
    }
    // The whole request, not a single entry, is echoed, followed by every plugin Qt found.
    return QStringLiteral("aurivel: unknown Qt platform '%1' (available: %2)")
        .arg(Echoed(requested), available.join(QStringLiteral(", ")));
}

bool DisplayExpected(const QStringList& arguments)
{
    const QString platform = RequestedPlatform(arguments);
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        // A named display is taken as given and not checked further.
        if (arguments.at(i) == QLatin1String("-display") || arguments.at(i) == QLatin1String("--display"))
            return true;
    }
    // Example: "wayland;xcb:x" gives "wayland" and "xcb:opt;wayland" gives "xcb"; only the first
    // entry decides.
    const QString plugin = platform.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(';'), 0, 0);
    // Any other named plugin, such as offscreen, is assumed to need no DISPLAY; names starting
    // with "wayland" also cover its variants.
    if (!plugin.isEmpty() && plugin != QLatin1String("xcb") && !plugin.startsWith(QLatin1String("wayland")))
        return true;
    // For xcb, wayland or no platform named, a display is expected only when one of these
    // variables is set.
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace aurivel
