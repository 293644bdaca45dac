#include "toolkit/ViewExport.h"

#include "toolkit/Translation.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace aurivel::toolkit {

QImage RenderViewImage(const ViewPicture& view, int scale)
{
    const int s = std::max(1, scale);
    QImage image(view.size * s, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(s);
    image.fill(Qt::white);
    if (view.paint)
        view.paint(&image);
    return image;
}

namespace {

// Why a file could not be written, for the user: a full disk is named as such.
QString WriteFailure(const QString& path, const QFileDevice& file)
{
    const QString reason = file.error() == QFileDevice::ResourceError
                               ? Tr(QStringLiteral("the disk is full"))
                               : file.errorString();
    return Tr(QStringLiteral("'%1' could not be written: %2")).arg(QDir::toNativeSeparators(path), reason);
}

// The view as the bytes of its file: an SVG drawing or a PNG image.
QByteArray EncodeView(const ViewPicture& view, const QString& title, bool svg, int scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(96);  // a view pixel is a CSS pixel
        generator.setSize(view.size);
        generator.setViewBox(QRect(QPoint(0, 0), view.size));
        generator.setTitle(title);
        if (view.paint)
            view.paint(&generator);
    } else {
        QImageWriter writer(&buffer, "png");
        if (!writer.write(RenderViewImage(view, scale)))
            return QByteArray();
    }
    return bytes;
}

// The kind of a file in the save dialog, told by its name alone. The
// dialog's own way reads the start of every file it lists, and a read that
// does not return (a stalled mount, a special file) would hang the program.
class KindByName : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        return QFileIconProvider::icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return Tr(QStringLiteral("Folder"));
        const QString suffix = info.suffix().toUpper();
        return suffix.isEmpty() ? Tr(QStringLiteral("File")) : Tr(QStringLiteral("%1 file")).arg(suffix);
    }
};

}  // namespace

QString SaveViewImage(const ViewPicture& view, const QString& path, int scale)
{
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    return SaveViewImage(view, path, svg ? ImageFormat::Svg : ImageFormat::Png, scale);
}

QString SaveViewImage(const ViewPicture& view, const QString& path, ImageFormat format, int scale)
{
    // The whole file is made in memory first, then written unbuffered and
    // every write checked: a disk that fills up part way through shows as a
    // short write, which a buffered stream would pass over in silence.
    const bool svg = format == ImageFormat::Svg;
    const QByteArray bytes = EncodeView(view, QFileInfo(path).completeBaseName(), svg, scale);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Tr(QStringLiteral("'%1' cannot be written: %2")).arg(QDir::toNativeSeparators(path), file.errorString());
    if (bytes.isEmpty()) {
        file.cancelWriting();
        return Tr(QStringLiteral("'%1' could not be written: the image could not be made"))
            .arg(QDir::toNativeSeparators(path));
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + done, bytes.size() - done);
        if (step <= 0) {
            // The reason is read before cancelling, which replaces it.
            const QString problem = WriteFailure(path, file);
            file.cancelWriting();
            return problem;
        }
        done += step;
    }
    if (!file.commit())
        return WriteFailure(path, file);
    return QString();
}

QString ReadoutLines(const QList<Readout>& readouts)
{
    QString lines;
    for (const Readout& r : readouts)
        lines += r.label + QLatin1Char('\t') + r.value + QLatin1Char('\n');
    return lines;
}

ViewExport::ViewExport(QWidget* screen, std::function<ViewPicture()> view, std::function<QList<Readout>()> readouts,
                       const QString& fileName)
    : QObject(screen), m_screen(screen), m_view(std::move(view)), m_readouts(std::move(readouts)),
      m_fileName(fileName)
{
    const auto make = [this](const char* name, const QString& text, const QKeySequence& keys, auto slot) {
        auto* action = new QAction(text, m_screen);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);  // the screen is shown only while open
        connect(action, &QAction::triggered, this, slot);
        m_screen->addAction(action);
        return action;
    };
    m_copyImage = make("copyImageAction", QStringLiteral("Copy image"), QKeySequence(QStringLiteral("Ctrl+Shift+I")),
                       [this] { copyImage(); });
    m_saveImage = make("saveImageAction", QStringLiteral("Export image…"), QKeySequence(QStringLiteral("Ctrl+E")),
                       [this] { askAndSave(); });
    m_copyValues = make("copyValuesAction", QStringLiteral("Copy values"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                        [this] { copyValues(); });
}

void ViewExport::attachTo(QWidget* view)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& at) { showMenu(view->mapToGlobal(at)); });
}

void ViewExport::showMenu(const QPoint& globalPosition)
{
    QMenu menu(m_screen);
    menu.setObjectName(QStringLiteral("takeAwayMenu"));
    menu.addAction(m_copyImage);
    menu.addAction(m_saveImage);
    menu.addSeparator();
    menu.addAction(m_copyValues);
    menu.exec(globalPosition);
}

void ViewExport::copyImage() const
{
    QGuiApplication::clipboard()->setImage(RenderViewImage(m_view()));
}

QString ViewExport::saveImage(const QString& path, int scale) const { return SaveViewImage(m_view(), path, scale); }

void ViewExport::copyValues() const
{
    QGuiApplication::clipboard()->setText(ReadoutLines(m_readouts()));
}

void ViewExport::askAndSave()
{
    const QString png = Tr(QStringLiteral("PNG image (*.png)"));
    const QString png2 = Tr(QStringLiteral("PNG image, twice the size (*.png)"));
    const QString svg = Tr(QStringLiteral("SVG drawing (*.svg)"));
    QFileDialog dialog(m_screen, Tr(QStringLiteral("Save image")));
    dialog.setObjectName(QStringLiteral("saveImageDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program's own dialog on every desktop: it adds the ending before
    // it asks about replacing a file, so the file asked about is the file
    // written.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    KindByName kinds;
    dialog.setIconProvider(&kinds);
    dialog.setNameFilters({png, png2, svg});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, svg](const QString& filter) {
        dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    dialog.setDirectory(QDir::home());
    dialog.selectFile(m_fileName + QStringLiteral(".png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().constFirst();
    // The dialog reads double quotes as marks around several names; a save
    // is of one file, named as typed.
    if (const auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        typed && typed->text().contains(QLatin1Char('"'))) {
        QString name = typed->text();
        if (QFileInfo(name).suffix().isEmpty())
            name += QLatin1Char('.') + dialog.defaultSuffix();
        path = QDir(dialog.directory()).absoluteFilePath(name);
        if (QFileInfo::exists(path)
            && QMessageBox::question(m_screen, Tr(QStringLiteral("Save image")),
                                     Tr(QStringLiteral("'%1' already exists. Replace it?"))
                                         .arg(QDir::toNativeSeparators(path))) != QMessageBox::Yes)
            return;
    }
    // The file is written under the name the dialog asked about; its ending
    // says the kind, else the chosen filter does.
    const QString filter = dialog.selectedNameFilter();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool vector = suffix == QLatin1String("svg") || (suffix != QLatin1String("png") && filter == svg);
    const int scale = !vector && filter == png2 ? 2 : 1;
    const QString problem = SaveViewImage(m_view(), path, vector ? ImageFormat::Svg : ImageFormat::Png, scale);
    if (!problem.isEmpty())
        QMessageBox::warning(m_screen, Tr(QStringLiteral("Save image")), problem);
}

}  // namespace aurivel::toolkit
