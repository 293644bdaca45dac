// The program's command line, run as a user would run it: --help and
// --version answer without a display, a bad option or value (in any of its
// occurrences), an unknown platform and a missing display end with one
// clear line and exit code 2; a refused value is echoed cut short.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the lesson into the test's temporary folder and returns its path whether or not the
    // write succeeded.
    QString lessonFile(const char* name, const QByteArray& text)
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // the start of what it prints
        QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: unset
        // A value far longer than any message line, used to check that refused values are echoed
        // only in part.
        const QString longValue(100000, QLatin1Char('x'));
        // The expected echo: the first 40 characters followed by one cut mark; every long row
        // below expects this same form.
        const QString cut = QString(40, QLatin1Char('x')) + QChar(0x2026);
        // Rows with exit code 0 are read from standard output and all others from standard error;
        // each expected text is only a prefix of what is printed.
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: aurivel [options]" << QString();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: aurivel [options]" << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "aurivel 1.0\n" << QString();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "aurivel: Unknown option 'bogus'."
                                        << QString();
        QTest::newRow("stray argument") << QStringList{"optics"} << 2 << "aurivel: optics: no such file"
                                        << QString();
        QTest::newRow("scale not a number") << QStringList{"--scale", "big"} << 2
                                            << "aurivel: --scale: 'big' is not a number" << QString();
        QTest::newRow("scale too large") << QStringList{"--scale", "9"} << 2
                                         << "aurivel: --scale: the scale lies between 0.5 and 4, not 9" << QString();
        // "auto" is a scale: the run gets as far as looking for a display.
        QTest::newRow("scale auto") << QStringList{"--scale", "auto"} << 2 << "aurivel: no display available"
                                    << QString();
        // This text ends without a line break, so it matches even if the program lists more
        // screens after these.
        QTest::newRow("unknown screen") << QStringList{"--screen", "optics"} << 2
                                        << "aurivel: --screen: 'optics' is not one of lorentz, momentum, doppler, hyperbolic"
                                        << QString();
        QTest::newRow("unknown language") << QStringList{"--language", "fr"} << 2
                                          << "aurivel: --language: 'fr' is not one of en, de, nl" << QString();
        // No arguments and no display variables: the run stops at the display check, with the hint
        // on how to run without one.
        QTest::newRow("no display") << QStringList{} << 2
                                    << "aurivel: no display available (set DISPLAY or WAYLAND_DISPLAY, or run with "
                                       "-platform offscreen)"
                                    << QString();
        QTest::newRow("no display, opening a screen") << QStringList{"--screen", "doppler"} << 2
                                                      << "aurivel: no display available" << QString();
        // In these three rows the first occurrence is refused even though a later one is valid,
        // and the trailing line break shows that nothing follows on that line.
        QTest::newRow("screen twice, the first unknown")
            << QStringList{"--screen", "bogus", "--screen", "lorentz"} << 2
            << "aurivel: --screen: 'bogus' is not one of lorentz, momentum, doppler, hyperbolic, lab\n" << QString();
        QTest::newRow("scale twice, the first out of range") << QStringList{"--scale", "9", "--scale", "1"} << 2
                                                             << "aurivel: --scale: the scale lies between 0.5 and 4, not 9\n"
                                                             << QString();
        QTest::newRow("language twice, the first unknown") << QStringList{"--language", "fr", "--language=de"} << 2
                                                           << "aurivel: --language: 'fr' is not one of en, de, nl\n"
                                                           << QString();
        // Options, values, plain arguments and platform names are each expected cut to the same 40
        // characters.
        QTest::newRow("long screen cut") << QStringList{"--screen", longValue} << 2
                                         << "aurivel: --screen: '" + cut + "' is not one of lorentz," << QString();
        QTest::newRow("long scale cut") << QStringList{"--scale", longValue} << 2
                                        << "aurivel: --scale: '" + cut + "' is not a number\n" << QString();
        QTest::newRow("long option cut") << QStringList{"--" + longValue} << 2
                                         << "aurivel: Unknown option '" + cut + "'.\n" << QString();
        QTest::newRow("long argument cut") << QStringList{longValue} << 2
                                           << "aurivel: " + cut + ": no such file\n" << QString();
        // Each repeat is one character beyond 16 bits, two UTF-16 units; 20 whole ones fill the
        // same 40 units, so the cut must not fall inside one.
        QTest::newRow("long value of characters beyond 16 bits cut between them")
            << QStringList{"a" + QString::fromUtf8("\xF0\x9D\x9B\xBD").repeated(1000)} << 2
            << "aurivel: a" + QString::fromUtf8("\xF0\x9D\x9B\xBD").repeated(20) + QChar(0x2026)
                   + ": no such file\n"
            << QString();
        // The line break inside the value is echoed replaced, so the message stays on one line.
        QTest::newRow("line break in a value") << QStringList{"--language", "de\nrm -rf"} << 2
                                               << "aurivel: --language: 'de\uFFFDrm -rf' is not one of en, de, nl\n"
                                               << QString();
        // The fourth column sets QT_QPA_PLATFORM, and its whole value is expected back as the
        // unknown platform.
        QTest::newRow("unknown platform") << QStringList{} << 2 << "aurivel: unknown Qt platform 'bogus' (available: "
                                          << "bogus";
        QTest::newRow("unknown platforms in a list") << QStringList{} << 2
                                                     << "aurivel: unknown Qt platform 'bogus;nonesuch:size=4' (available: "
                                                     << "bogus;nonesuch:size=4";
        // Here the environment names a known platform and the -platform option names an unknown
        // one; the option's value is the one refused.
        QTest::newRow("unknown platform as an option") << QStringList{"-platform", "bogus"} << 2
                                                       << "aurivel: unknown Qt platform 'bogus' (available: "
                                                       << "offscreen";
        QTest::newRow("long platform cut") << QStringList{} << 2 << "aurivel: unknown Qt platform '" + cut + "' ("
                                           << longValue;
        // A two-step lesson whose second β is filled in for %1 by the lines below.
        const QByteArray lesson = R"({"format": "aurivel-lesson", "version": 1, "title": "t", "steps": [
            {"screen": "lorentz", "state": {"beta": 0.5}},
            {"screen": "lorentz", "state": {"beta": %1}}]})";
        const QString good = lessonFile("good.aurivel", QByteArray(lesson).replace("%1", "0.6"));
        // 0.333 lies between two multiples of 0.01, so this lesson is refused with the file, the
        // step and the field named.
        const QString between = lessonFile("between.aurivel", QByteArray(lesson).replace("%1", "0.333"));
        // A good lesson is taken; the run then ends only for want of a display.
        QTest::newRow("lesson file") << QStringList{good} << 2 << "aurivel: no display available" << QString();
        QTest::newRow("lesson with a β between steps")
            << QStringList{between} << 2
            << QString::fromUtf8("aurivel: between.aurivel, step 2, \"state.beta\": β moves in steps of 0.01; 0.333 is "
                                 "between two steps\n")
            << QString();
        // A second lesson file is refused; only the path's first 40 characters are required in the
        // message.
        QTest::newRow("two lesson files") << QStringList{good, good} << 2
                                          << "aurivel: unexpected argument '" + good.left(40) << QString();
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, platform);
        QProcess program;
        // The display variables are removed from a copy of the test's own environment so every row
        // starts without a display; a non-empty platform column then adds QT_QPA_PLATFORM back.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        program.setProcessEnvironment(environment);
        // AURIVEL_PROGRAM is a macro holding the program's path, fixed when the test is built.
        program.start(QStringLiteral(AURIVEL_PROGRAM), arguments);
        // Up to 20 seconds; a run that hangs fails here instead of blocking the suite.
        QVERIFY(program.waitForFinished(20000));
        // A crash would end as CrashExit, so a failing row cannot pass by chance through its exit
        // code.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString printed = QString::fromUtf8(exitCode == 0 ? program.readAllStandardOutput()
                                                                : program.readAllStandardError());
        // On failure, the first 400 characters of the output are shown.
        QVERIFY2(printed.startsWith(output), qPrintable(printed.left(400)));
        // One line and the pointer to --help, never the value whole.
        if (exitCode != 0)
            QVERIFY2(printed.size() < 400 && printed.count(QLatin1Char('\n')) <= 2, qPrintable(printed.left(400)));
    }
};

QTEST_MAIN(CommandLineTest)
#include "test_command_line.moc"
