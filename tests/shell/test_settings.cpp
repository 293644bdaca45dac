// What the program remembers between runs, and settings files it must not
// trust: each value is checked, anything else is left out and the designed
// default stands; a file that cannot be written is reported, not fatal.
#include "app/WindowSettings.h"
#include "app/DisplayScale.h"
#include "app/Unit1.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString fileWith(const QByteArray& content)
    {
        const QString path = folder.filePath(QStringLiteral("aurivel.conf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the test's settings file");
        file.write(content);
        return path;
    }

private slots:
    void untrustedFilesGiveTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<double>("scale");  // 0: none
        QTest::addColumn<QString>("language");
        QTest::newRow("empty") << QByteArray() << false << 0.0 << QString();
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[=\x01\n\x80\x81", 12) << false << 0.0 << QString();
        QTest::newRow("text garbage") << QByteArray("this is not a settings file\n=\n[window\nscale") << false << 0.0
                                      << QString();
        QTest::newRow("values of the wrong kind")
            << QByteArray("[window]\ngeometry=42\nfullScreen=perhaps\nscale=big\n[General]\nlanguage=xx\n") << false
            << 0.0 << QString();
        QTest::newRow("scale out of range") << QByteArray("[window]\nscale=100\n") << false << 0.0 << QString();
        QTest::newRow("place of the wrong kind") << QByteArray("[window]\nplace=@Rect(1 2 x)\n") << false << 0.0
                                                 << QString();
        QTest::newRow("good values") << QByteArray("[window]\nfullScreen=true\nscale=1.25\n[General]\nlanguage=nl\n")
                                     << true << 1.25 << QStringLiteral("nl");
    }
    void untrustedFilesGiveTheDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fullScreen);
        QFETCH(double, scale);
        QFETCH(QString, language);
        QSettings settings(fileWith(content), QSettings::IniFormat);
        const aurivel::RememberedWindow remembered = aurivel::ReadRememberedWindow(settings);
        QCOMPARE(remembered.fullScreen, fullScreen);
        QCOMPARE(remembered.scale.value_or(0.0), scale);
        QCOMPARE(remembered.language, language);
        // A place that is not a rectangle is none.
        QVERIFY(!remembered.place);
    }

    // The place is kept in pixels at scale 1: the window's own units times
    // the factor Qt scaled it by.
    void windowRememberedAndRestored_data()
    {
        QTest::addColumn<double>("pixelsPerUnit");
        QTest::addColumn<QRect>("place");
        QTest::newRow("scale 1 or below") << 1.0 << QRect(30, 40, 1400, 900);
        QTest::newRow("scale 1.5") << 1.5 << QRect(45, 60, 2100, 1350);
    }
    void windowRememberedAndRestored()
    {
        QFETCH(double, pixelsPerUnit);
        QFETCH(QRect, place);
        const QString path = folder.filePath(QStringLiteral("round-trip.conf"));
        QFile::remove(path);
        {
            TForm1 form;
            form.setGeometry(30, 40, 1400, 900);
            QSettings settings(path, QSettings::IniFormat);
            QCOMPARE(aurivel::RememberWindow(settings, &form, 1.1, pixelsPerUnit), QString());
            QCOMPARE(aurivel::RememberLanguage(settings, QStringLiteral("de")), QString());
        }
        QSettings settings(path, QSettings::IniFormat);
        const aurivel::RememberedWindow remembered = aurivel::ReadRememberedWindow(settings);
        QCOMPARE(remembered.scale.value_or(0.0), 1.1);
        QCOMPARE(remembered.language, QStringLiteral("de"));
        QVERIFY(remembered.place);
        QCOMPARE(*remembered.place, place);
        // Whatever was remembered, the program opens on the home screen.
        TForm1 form;
        QVERIFY(!form.activeSimulation());
        QVERIFY(form.Panel1->isVisibleTo(&form));
    }

    // Used once on a 1600 x 1000 screen at scale 1, then started on a
    // 1366 x 768 laptop with the same file: the scale is chosen anew (0.9)
    // and the window fits the laptop's screen, title bar included.
    void largeScreensWindowOnASmallScreen()
    {
        const QString path = folder.filePath(QStringLiteral("two-screens.conf"));
        {
            TForm1 form;
            form.setGeometry(0, 20, 1280, 800);
            QSettings settings(path, QSettings::IniFormat);
            QCOMPARE(aurivel::RememberWindow(settings, &form, std::nullopt), QString());
        }
        QSettings settings(path, QSettings::IniFormat);
        const aurivel::RememberedWindow remembered = aurivel::ReadRememberedWindow(settings);
        const QList<QRect> laptop = {QRect(0, 0, 1366, 768)};
        const QRect area = laptop.at(aurivel::AreaFor(remembered.place, laptop));
        const aurivel::StartScale start = aurivel::DecideStartScale(std::nullopt, remembered.scale, QSizeF(area.size()));
        QCOMPARE(start.factor, 0.9);
        const std::optional<QRect> place =
            aurivel::FitWindowPlace(remembered.place, area, aurivel::LeastWindowSize(start.factor));
        QVERIFY(place);
        QCOMPARE(*place, QRect(0, 32, 1152, 720));
    }

    void unwritableFileIsReported()
    {
        // Below a regular file no folder can be made, not even by root.
        QSettings settings(fileWith("x") + QStringLiteral("/aurivel.conf"), QSettings::IniFormat);
        TForm1 form;
        const QString reason = aurivel::RememberWindow(settings, &form, std::nullopt);
        QVERIFY2(reason.startsWith(QLatin1String("cannot write ")), qPrintable(reason));
    }

    // The file dialog remembers its last folder through Qt's own settings:
    // they land beside the program's file, or nowhere without one, never in
    // a file of Qt's own in the configuration folder.
    void qtDialogsRememberOnlyBesideTheSettings_data()
    {
        QTest::addColumn<bool>("withSettings");
        QTest::newRow("beside the settings file") << true;
        QTest::newRow("no settings folder") << false;
    }

    void qtDialogsRememberOnlyBesideTheSettings()
    {
        QFETCH(bool, withSettings);
        QTemporaryDir config;
        const QString settingsPath = config.filePath(QStringLiteral("aurivel/aurivel.conf"));
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("aurivel"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        aurivel::KeepQtSettingsBeside(withSettings ? settingsPath : QString());
        {
            QFileDialog dialog(nullptr, QStringLiteral("Save image"), config.path());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.reject();
        }
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).sync();
        QVERIFY(!QFile::exists(config.filePath(QStringLiteral("QtProject.conf"))));
        QCOMPARE(QFile::exists(config.filePath(QStringLiteral("aurivel/QtProject.conf"))), withSettings);
        QStringList everything;
        QDirIterator it(config.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            everything << QDir(config.path()).relativeFilePath(it.next());
        everything.sort();
        const QStringList expected = withSettings ? QStringList{QStringLiteral("aurivel"), QStringLiteral("aurivel/QtProject.conf")}
                                                  : QStringList{QStringLiteral("aurivel")};
        QCOMPARE(everything, expected);
    }
};

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
