#include "app/CommandLine.h"
#include "app/DisplayScale.h"

#include "Settings.h"

#include <QCommandLineParser>

namespace aurivel {

namespace {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(qUtf8Printable(text), stream);
    std::fflush(stream);
}

int Refuse(std::FILE* err, const QString& reason)
{
    Print(err, QStringLiteral("aurivel: %1\nTry 'aurivel --help' for more information.\n").arg(reason));
    return 2;
}

}  // namespace

QStringList ScreenNames()
{
    return {QStringLiteral("lorentz"), QStringLiteral("momentum"), QStringLiteral("doppler"),
            QStringLiteral("hyperbolic")};
}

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
    QCommandLineOption qtPlatform = platform;
    QCommandLineOption qtDisplay = display;
    qtPlatform.setFlags(QCommandLineOption::HiddenFromHelp);
    qtDisplay.setFlags(QCommandLineOption::HiddenFromHelp);
    for (const QCommandLineOption* option :
         std::initializer_list<const QCommandLineOption*>{&help, &version, &screen, &scale, &language, &qtPlatform,
                                                          &qtDisplay})
        parser.addOption(*option);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    if (!parser.parse(arguments))
        return Refuse(err, parser.errorText());
    if (parser.isSet(help)) {
        Print(out, parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("aurivel")));
        return 0;
    }
    if (parser.isSet(version)) {
        Print(out, QStringLiteral("aurivel %1\n").arg(QString::fromLatin1(settings::Version)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(err, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(scale) && parser.value(scale) == QLatin1String("auto")) {
        options.automaticScale = true;
    } else if (parser.isSet(scale)) {
        QString error;
        options.scale = ParseScale(parser.value(scale), &error);
        if (!options.scale)
            return Refuse(err, QStringLiteral("--scale: %1").arg(error));
    }
    if (parser.isSet(screen)) {
        options.screen = parser.value(screen);
        if (!ScreenNames().contains(options.screen))
            return Refuse(err, QStringLiteral("--screen: '%1' is not one of %2")
                                   .arg(options.screen, ScreenNames().join(QStringLiteral(", "))));
    }
    if (parser.isSet(language)) {
        options.language = parser.value(language);
        const QStringList known = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("nl")};
        if (!known.contains(options.language))
            return Refuse(err, QStringLiteral("--language: '%1' is not one of en, de, nl").arg(options.language));
    }
    return std::nullopt;
}

bool DisplayExpected(const QStringList& arguments)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            platform = arguments.at(i + 1);
        if (arguments.at(i) == QLatin1String("-display") || arguments.at(i) == QLatin1String("--display"))
            return true;
    }
    const QString plugin = platform.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(';'), 0, 0);
    if (!plugin.isEmpty() && plugin != QLatin1String("xcb") && !plugin.startsWith(QLatin1String("wayland")))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace aurivel
