// The program run as a process under hostile conditions: SIGTERM, SIGHUP
// and SIGINT save the window's state and end the run as a close would, with
// exit code 128 plus the signal's number; a settings file that is not a
// regular file (or a link to one), a lock that cannot be taken and a
// missing home folder neither hang the program nor get anything written
// outside the settings folder.
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

// Generous for a start on a machine with both cores busy; a run that
// outlives it after its signal hangs.
constexpr int StartDeadline = 60000;
// From the signal to the end of the process: the settings lock is waited
// for a moment only (Qt's own wait for a stale lock is 30 s).
constexpr int EndDeadline = 20000;

// Whether process `pid` has a handler for `signal` (Linux: the caught
// signals' mask in /proc): from then on the signal no longer kills it.
bool Catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask >> (signal - 1) & 1u);
        }
    }
    return false;
}

// Every entry under `root` (links not followed) with its type, size and
// time of change: what a run may not alter outside the settings folder.
QMap<QString, QString> Snapshot(const QString& root)
{
    QMap<QString, QString> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat own {};
        if (::lstat(QFile::encodeName(path).constData(), &own) != 0)
            continue;
        // A folder's own change is seen in its entries.
        entries.insert(path, S_ISDIR(own.st_mode) ? QStringLiteral("folder")
                                                  : QStringLiteral("mode %1 size %2 changed %3.%4")
                                                        .arg(own.st_mode, 0, 8)
                                                        .arg(own.st_size)
                                                        .arg(own.st_mtim.tv_sec)
                                                        .arg(own.st_mtim.tv_nsec));
    }
    return entries;
}

// Unmounts what the test mounted when the row ends, however it ends.
struct Mounted {
    QByteArray path;
    ~Mounted()
    {
        if (!path.isEmpty())
            ::umount2(path.constData(), MNT_DETACH);
    }
};

}  // namespace

class ProgramRunTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString settingsFile;  // where the program looks with HOME at home/

    QString at(const QString& relative) const { return root.filePath(relative); }

    // Runs the program with `environment` in cwd/, waits until it handles
    // `signal` (it does once it has read its settings), runs `beforeSignal`,
    // sends the signal and waits for the end. Returns what it printed on
    // stderr; fails the test when it does not end in time.
    QString runUntil(int signal, const QProcessEnvironment& environment, const QStringList& arguments,
                     int* exitCode, const std::function<void()>& beforeSignal = {})
    {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(at(QStringLiteral("cwd")));
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(QStringLiteral(AURIVEL_PROGRAM), arguments);
        const bool started = program.waitForStarted(StartDeadline)
                             && QTest::qWaitFor([&] {
                                    return program.state() != QProcess::Running || Catches(program.processId(), signal);
                                },
                                                StartDeadline);
        const bool running = started && program.state() == QProcess::Running;
        if (running && beforeSignal)
            beforeSignal();
        if (running)
            ::kill(pid_t(program.processId()), signal);
        const bool ended = running && program.waitForFinished(EndDeadline);
        const QString printed = QString::fromUtf8(program.readAllStandardError());
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        [&] {
            QVERIFY2(running, qPrintable(QStringLiteral("the program did not come to handle the signal: ") + printed));
            QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end after the signal: ") + printed));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        }();
        *exitCode = program.exitCode();
        return printed;
    }

    QProcessEnvironment environmentWith(const QString& home, const QString& configHome) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("HOME"));
        if (!home.isNull())
            environment.insert(QStringLiteral("HOME"), home);
        if (!configHome.isNull())
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        return environment;
    }

    static int lines(const QString& printed, const QString& part)
    {
        int found = 0;
        for (const QString& line : printed.split(QLatin1Char('\n')))
            found += line.contains(part) ? 1 : 0;
        return found;
    }

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        QDir(root.path()).removeRecursively();
        for (const char* folder : {"cwd", "home/.config/aurivel", "elsewhere"})
            QVERIFY(QDir().mkpath(at(QLatin1String(folder))));
        settingsFile = at(QStringLiteral("home/.config/aurivel/aurivel.conf"));
    }

    void signalsSaveAndEnd_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("SIGTERM, home screen") << int(SIGTERM) << QStringList();
        QTest::newRow("SIGHUP, Doppler animation") << int(SIGHUP) << QStringList{"--screen", "doppler"};
        QTest::newRow("SIGINT, Lorentz, scale 0.75") << int(SIGINT) << QStringList{"--screen", "lorentz", "--scale", "0.75"};
    }
    void signalsSaveAndEnd()
    {
        QFETCH(int, signal);
        QFETCH(QStringList, arguments);
        int exitCode = -1;
        const QString printed = runUntil(signal, environmentWith(at(QStringLiteral("home")), QString()), arguments,
                                         &exitCode);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(exitCode, 128 + signal);
        QCOMPARE(lines(printed, QStringLiteral("aurivel:")), 0);
        QFile saved(settingsFile);
        QVERIFY2(saved.open(QIODevice::ReadOnly), "the window's state was not saved");
        const QByteArray content = saved.readAll();
        QVERIFY2(content.contains("[window]") && content.contains("place=@Rect("), content.constData());
        if (arguments.contains(QStringLiteral("--scale")))
            QVERIFY2(content.contains("scale=0.75"), content.constData());
    }

    // Each row prepares what the program finds, runs it until SIGTERM and
    // checks what it said and what it wrote. `written` is the file that
    // must hold the window's state, relative to the test's folder; changes
    // outside its folder fail the row. Without one nothing may change.
    void settingsNotTrusted_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("home");        // null: HOME unset
        QTest::addColumn<QString>("configHome");  // null: XDG_CONFIG_HOME unset
        QTest::addColumn<QString>("said");        // printed on exactly one line; empty: nothing
        QTest::addColumn<QString>("written");
        const QString home = QStringLiteral("%root/home");
        const QString conf = QStringLiteral("home/.config/aurivel/aurivel.conf");
        const QString refused = QStringLiteral("aurivel: settings will not be remembered: ");
        const QString unsaved = QStringLiteral("aurivel: the window's size and place were not saved: ");
        QTest::newRow("link to a device") << "deviceLink" << home << QString()
                                          << refused + "%1 is a link to a device" << QString();
        QTest::newRow("replaced by a link to a device while running")
            << "deviceLinkLater" << home << QString() << unsaved + "%1 is a link to a device" << QString();
        QTest::newRow("FIFO") << "fifo" << home << QString() << refused + "%1 is a FIFO" << QString();
        QTest::newRow("link to a FIFO") << "fifoLink" << home << QString() << refused + "%1 is a link to a FIFO"
                                        << QString();
        QTest::newRow("folder") << "folder" << home << QString() << refused + "%1 is a folder" << QString();
        QTest::newRow("link to a folder") << "folderLink" << home << QString() << refused + "%1 is a link to a folder"
                                          << QString();
        QTest::newRow("link leading nowhere") << "danglingLink" << home << QString()
                                              << refused + "%1 is a link that leads nowhere" << QString();
        QTest::newRow("link to a regular file") << "fileLink" << home << QString() << QString()
                                                << "elsewhere/aurivel.conf";
        QTest::newRow("lock that is a folder") << "lockFolder" << home << QString()
                                               << unsaved + "%1 is locked (%1.lock cannot be taken)" << QString();
        QTest::newRow("stale lock of another host") << "staleLock" << home << QString()
                                                    << unsaved + "%1 is locked (%1.lock cannot be taken)" << QString();
        QTest::newRow("full disk, room for a page") << "fullDisk1" << home << QString() << unsaved + "cannot write %1"
                                                    << QString();
        QTest::newRow("full disk, room for two pages") << "fullDisk2" << home << QString()
                                                       << unsaved + "cannot write %1 (the disk may be full)"
                                                       << QString();
        QTest::newRow("no home") << "none" << QString() << QString()
                                 << refused + "there is no home folder (HOME is not set)" << QString();
        QTest::newRow("relative home") << "none" << "home" << QString()
                                       << refused + "there is no home folder (HOME is not an absolute path)"
                                       << QString();
        QTest::newRow("relative XDG_CONFIG_HOME") << "none" << home << "config" << QString() << conf;
        QTest::newRow("XDG_CONFIG_HOME without home") << "none" << QString() << "%root/elsewhere" << QString()
                                                      << "elsewhere/aurivel/aurivel.conf";
    }
    void settingsNotTrusted()
    {
        QFETCH(QString, setup);
        QFETCH(QString, home);
        QFETCH(QString, configHome);
        QFETCH(QString, said);
        QFETCH(QString, written);
        const QByteArray conf = QFile::encodeName(settingsFile);
        const QByteArray elsewhere = QFile::encodeName(at(QStringLiteral("elsewhere")));
        // Root could replace a real device: the link names one of the test's
        // own (the null device's numbers) where the test may make one.
        const QByteArray device = ::geteuid() == 0 ? elsewhere + "/device" : QByteArray("/dev/null");
        if (::geteuid() == 0 && setup.startsWith(QLatin1String("deviceLink")))
            QVERIFY(::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
        std::function<void()> whileRunning;
        Mounted disk;
        if (setup.startsWith(QLatin1String("fullDisk"))) {
            // A disk with room for one or two pages (the locks), not for the
            // new file beside the old one: the old file must stay whole.
            const QByteArray folder = QFile::encodeName(at(QStringLiteral("home/.config")));
            if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("a full disk needs a small tmpfs, which only root can mount");
            disk.path = folder;
            QVERIFY(QDir().mkpath(at(QStringLiteral("home/.config/aurivel"))));
            QFile old(settingsFile);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("[General]\nlanguage=de\n");
            old.close();
            const int filler = ::open((folder + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(filler >= 0);
            const QByteArray page(4096, 'f');
            off_t size = 0;
            while (::write(filler, page.constData(), page.size()) == page.size())
                size += page.size();
            QVERIFY(::ftruncate(filler, size - setup.right(1).toInt() * page.size()) == 0);
            ::close(filler);
        }
        if (setup == QLatin1String("deviceLink")) {
            QVERIFY(::symlink(device.constData(), conf.constData()) == 0);
        } else if (setup == QLatin1String("deviceLinkLater")) {
            QFile file(settingsFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nlanguage=en\n");
            whileRunning = [&] {
                QVERIFY(QFile::remove(settingsFile));
                QVERIFY(::symlink(device.constData(), conf.constData()) == 0);
            };
        } else if (setup == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(conf.constData(), 0600) == 0);
        } else if (setup == QLatin1String("fifoLink")) {
            QVERIFY(::mkfifo((elsewhere + "/fifo").constData(), 0600) == 0);
            QVERIFY(::symlink((elsewhere + "/fifo").constData(), conf.constData()) == 0);
        } else if (setup == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(settingsFile));
        } else if (setup == QLatin1String("folderLink")) {
            QVERIFY(::symlink(elsewhere.constData(), conf.constData()) == 0);
        } else if (setup == QLatin1String("danglingLink")) {
            QVERIFY(::symlink((elsewhere + "/missing").constData(), conf.constData()) == 0);
        } else if (setup == QLatin1String("fileLink")) {
            QFile target(at(QStringLiteral("elsewhere/aurivel.conf")));
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("[General]\nlanguage=en\n");
            target.close();
            QVERIFY(::symlink((elsewhere + "/aurivel.conf").constData(), conf.constData()) == 0);
        } else if (setup == QLatin1String("lockFolder")) {
            QVERIFY(QDir().mkdir(settingsFile + QStringLiteral(".lock")));
        } else if (setup == QLatin1String("staleLock")) {
            QFile lock(settingsFile + QStringLiteral(".lock"));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("4242\naurivel\nanother-host.example.org\n");
        }
        QMap<QString, QString> before = Snapshot(root.path());
        const auto placed = [&](const QString& value) {
            return value.isNull() ? value : QString(value).replace(QStringLiteral("%root"), root.path());
        };
        int exitCode = -1;
        const QString printed =
            runUntil(SIGTERM, environmentWith(placed(home), placed(configHome)), {}, &exitCode, [&] {
                if (whileRunning) {
                    whileRunning();
                    before = Snapshot(root.path());
                }
            });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(exitCode, 128 + SIGTERM);

        // Said once, in one line; nothing else from the program.
        if (said.isEmpty()) {
            QVERIFY2(lines(printed, QStringLiteral("aurivel:")) == 0, qPrintable(printed));
        } else {
            const QString line = said.contains(QLatin1String("%1")) ? said.arg(settingsFile) : said;
            QVERIFY2(lines(printed, line) == 1, qPrintable(printed));
            QVERIFY2(lines(printed, QStringLiteral("aurivel:")) == 1, qPrintable(printed));
        }

        // Written whole where expected, and nowhere else.
        const QMap<QString, QString> after = Snapshot(root.path());
        QString writtenFolder;
        if (!written.isEmpty()) {
            QFile saved(at(written));
            QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(written + QStringLiteral(" was not written")));
            const QByteArray content = saved.readAll();
            QVERIFY2(content.contains("[window]") && content.contains("place=@Rect("), content.constData());
            QVERIFY2(content.endsWith('\n'), content.constData());
            writtenFolder = QFileInfo(at(written)).absolutePath();
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!writtenFolder.isEmpty()
                && (it.key() == writtenFolder || it.key().startsWith(writtenFolder + QLatin1Char('/'))))
                continue;
            QVERIFY2(before.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("changed: %1 (%2)").arg(it.key(), it.value())));
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.contains(it.key()), qPrintable(QStringLiteral("removed: ") + it.key()));
    }
};

QTEST_MAIN(ProgramRunTest)
#include "test_program_run.moc"
