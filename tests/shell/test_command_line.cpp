// The program's command line, run as a user would run it: --help and
// --version answer without a display, a bad option or value and a missing
// display end with one clear line and exit code 2.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // the start of what it prints
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: aurivel [options]";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: aurivel [options]";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "aurivel 1.0\n";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "aurivel: Unknown option 'bogus'.";
        QTest::newRow("stray argument") << QStringList{"lorentz"} << 2 << "aurivel: unexpected argument 'lorentz'";
        QTest::newRow("scale not a number") << QStringList{"--scale", "big"} << 2 << "aurivel: --scale: 'big' is not a number";
        QTest::newRow("scale too large") << QStringList{"--scale", "9"} << 2
                                         << "aurivel: --scale: the scale lies between 0.5 and 4, not 9";
        // "auto" is a scale: the run gets as far as looking for a display.
        QTest::newRow("scale auto") << QStringList{"--scale", "auto"} << 2 << "aurivel: no display available";
        QTest::newRow("unknown screen") << QStringList{"--screen", "optics"} << 2
                                        << "aurivel: --screen: 'optics' is not one of lorentz, momentum, doppler, hyperbolic";
        QTest::newRow("unknown language") << QStringList{"--language", "fr"} << 2
                                          << "aurivel: --language: 'fr' is not one of en, de, nl";
        QTest::newRow("no display") << QStringList{} << 2
                                    << "aurivel: no display available (set DISPLAY or WAYLAND_DISPLAY, or run with "
                                       "-platform offscreen)";
        QTest::newRow("no display, opening a screen") << QStringList{"--screen", "doppler"} << 2
                                                      << "aurivel: no display available";
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(AURIVEL_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString printed = QString::fromUtf8(exitCode == 0 ? program.readAllStandardOutput()
                                                                : program.readAllStandardError());
        QVERIFY2(printed.startsWith(output), qPrintable(printed));
    }
};

QTEST_MAIN(CommandLineTest)
#include "test_command_line.moc"
