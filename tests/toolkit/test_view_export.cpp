// The export table: a view saved as PNG or SVG where the disk fills up (a
// small tmpfs, mounted when the test runs as root), over a file that is
// already there, and under names the save dialog could misread. A failed
// export leaves no file and keeps the old one whole; the dialog asks before
// it replaces a file, about the file then written.
#include "toolkit/ViewExport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

using aurivel::toolkit::ImageFormat;
using aurivel::toolkit::ViewPicture;

namespace {

// A view of 400 x 300 that makes files of tens of kilobytes: many lines and
// texts (the SVG) and a grain of dots that does not compress (the PNG).
ViewPicture BusyView()
{
    return {QSize(400, 300), [](QPaintDevice* device) {
                QPainter painter(device);
                for (int i = 0; i < 300; ++i) {
                    painter.setPen(QColor::fromHsv((i * 37) % 360, 200, 200));
                    painter.drawLine(i, 0, 400 - i, 300);
                    painter.drawText(QPointF(i % 380, (i * 7) % 290 + 10), QStringLiteral("x′=%1").arg(i));
                }
                quint32 seed = 12345;
                for (int y = 0; y < 300; y += 2)
                    for (int x = 0; x < 400; x += 2) {
                        seed = seed * 1664525u + 1013904223u;
                        painter.setPen(QColor::fromRgb(seed >> 8));
                        painter.drawPoint(x, y);
                    }
            }};
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A tmpfs of `kib` KiB mounted on a temporary folder while it lives.
struct SmallDisk {
    explicit SmallDisk(int kib)
    {
        if (geteuid() != 0) {
            why = QStringLiteral("needs root to mount a small tmpfs");
            return;
        }
        const int status = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                       QStringLiteral("-o"),
                                                                       QStringLiteral("size=%1k").arg(kib),
                                                                       QStringLiteral("tmpfs"), folder.path()});
        mounted = status == 0;
        if (!mounted)
            why = QStringLiteral("mount -t tmpfs failed (status %1)").arg(status);
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {folder.path()});
    }
    QTemporaryDir folder;
    bool mounted = false;
    QString why;
};

// Drives the save dialog from inside its own event loop: fills in the
// folder, the filter and the typed name and accepts; a question about
// replacing a file is recorded and answered No, which leaves the dialog
// open, and it is then cancelled. Polls until the dialog is gone or the
// deadline passes.
struct DialogDriver : QObject {
    QString folder;
    QString filter;
    QString typed;
    QStringList questions;
    bool accepted = false;
    bool timedOut = false;

    void run(QAction* save)
    {
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (clock.elapsed() > 20000) {
                timedOut = true;
                if (modal)
                    modal->close();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || !dialog->isVisible())
                return;
            if (accepted) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            // As a user's choice in the list of kinds, which the dialog tells.
            for (const QString& name : dialog->nameFilters())
                if (name.startsWith(filter)) {
                    dialog->selectNameFilter(name);
                    emit dialog->filterSelected(name);
                }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            accepted = true;
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        poll.start();
        save->trigger();
    }
};

}  // namespace

class ViewExportTest : public QObject {
    Q_OBJECT

private slots:
    void fullDisk_data();
    void fullDisk();
    void saveDialog_data();
    void saveDialog();
};

void ViewExportTest::fullDisk_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");  // ImageFormat
    QTest::addColumn<int>("scale");
    QTest::addColumn<QByteArray>("before");  // a file of that name already there
    QTest::newRow("SVG") << "view.svg" << int(ImageFormat::Svg) << 1 << QByteArray();
    QTest::newRow("PNG") << "view.png" << int(ImageFormat::Png) << 1 << QByteArray();
    QTest::newRow("PNG, twice the size") << "view.png" << int(ImageFormat::Png) << 2 << QByteArray();
    QTest::newRow("SVG over a file kept whole") << "view.svg" << int(ImageFormat::Svg) << 1
                                                << QByteArray("<svg>the drawing of before</svg>");
}

// A disk of 12 KiB: the view does not fit. Nothing is left but what was
// there, and the reason says the disk is full.
void ViewExportTest::fullDisk()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, scale);
    QFETCH(QByteArray, before);
    SmallDisk disk(12);
    if (!disk.mounted)
        QSKIP(qPrintable(QStringLiteral("full-disk rows skipped: %1").arg(disk.why)));
    const QString path = disk.folder.filePath(name);
    if (!before.isEmpty())
        QVERIFY(Write(path, before));
    const QStringList entries = Entries(disk.folder.path());

    const QString message = aurivel::toolkit::SaveViewImage(BusyView(), path, ImageFormat(format), scale);
    QCOMPARE(message, QStringLiteral("'%1' could not be written: the disk is full").arg(path));
    QCOMPARE(Entries(disk.folder.path()), entries);
    QCOMPARE(Content(path), before);

    // The same file fits on a disk with room: the disk was the reason.
    QTemporaryDir roomy;
    QCOMPARE(aurivel::toolkit::SaveViewImage(BusyView(), roomy.filePath(name), ImageFormat(format), scale), QString());
    QVERIFY2(QFileInfo(roomy.filePath(name)).size() > 12 * 1024, "the view is too small to fill the disk");
}

void ViewExportTest::saveDialog_data()
{
    QTest::addColumn<QString>("filter");   // the start of the chosen filter
    QTest::addColumn<QString>("typed");    // the name typed in the dialog
    QTest::addColumn<QString>("existing"); // a file already in the folder
    QTest::addColumn<QString>("written");  // the file the export writes, empty: none
    QTest::addColumn<QString>("asked");    // the file asked about, empty: no question
    QTest::newRow("PNG, the ending added") << "PNG image (" << "view" << "" << "view.png" << "";
    QTest::newRow("SVG, the ending added") << "SVG" << "view" << "" << "view.svg" << "";
    QTest::newRow("PNG twice, the ending added") << "PNG image, twice" << "view" << "" << "view.png" << "";
    QTest::newRow("the ending added names a file there: asked first, kept")
        << "PNG image (" << "view" << "view.png" << "" << "view.png";
    QTest::newRow("double quotes, saved as typed") << "PNG image (" << "my \"best\" view" << ""
                                                   << "my \"best\" view.png" << "";
    QTest::newRow("double quotes, a file there: asked first, kept")
        << "SVG" << "\"view\" b" << "\"view\" b.svg" << "" << "\"view\" b.svg";

}

void ViewExportTest::saveDialog()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, written);
    QFETCH(QString, asked);
    QWidget screen;
    screen.resize(400, 300);
    screen.show();
    aurivel::toolkit::ViewExport exporter(&screen, [] { return BusyView(); }, [] { return QList<aurivel::toolkit::Readout>(); },
                                          QStringLiteral("view"));
    QTemporaryDir folder;
    // The dialog opens in the home folder: this one, with nothing else in
    // it. Qt's dialog keeps its own settings in the configuration folder.
    QTemporaryDir configuration;
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", folder.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    const auto restoreHome = qScopeGuard([&] {
        qputenv("HOME", home);
        config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    });
    const QByteArray old("the file of before");
    if (!existing.isEmpty())
        QVERIFY(Write(folder.filePath(existing), old));

    DialogDriver driver;
    driver.folder = folder.path();
    driver.filter = filter;
    driver.typed = typed;
    driver.run(exporter.saveImageAction());
    QVERIFY(!driver.timedOut);

    QCOMPARE(driver.questions.size(), asked.isEmpty() ? 0 : 1);
    if (!asked.isEmpty())
        QVERIFY2(driver.questions.first().contains(asked), qPrintable(driver.questions.first()));
    QStringList expected;
    if (!existing.isEmpty())
        expected << existing;
    if (!written.isEmpty() && written != existing)
        expected << written;
    expected.sort();
    QCOMPARE(Entries(folder.path()), expected);
    if (!existing.isEmpty())
        QCOMPARE(Content(folder.filePath(existing)), old);
    if (!written.isEmpty()) {
        const QByteArray bytes = Content(folder.filePath(written));
        if (written.endsWith(QLatin1String(".svg")))
            QVERIFY(bytes.contains("<svg"));
        else
            QCOMPARE(QImage::fromData(bytes, "PNG").size(), QSize(400, 300) * (filter.contains("twice") ? 2 : 1));
    }
}

QTEST_MAIN(ViewExportTest)
#include "test_view_export.moc"
