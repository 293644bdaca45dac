#include "toolkit/ViewExport.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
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

QString SaveViewImage(const ViewPicture& view, const QString& path, int scale)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("'%1' cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    bool written = true;
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setResolution(96);  // a view pixel is a CSS pixel
        generator.setSize(view.size);
        generator.setViewBox(QRect(QPoint(0, 0), view.size));
        generator.setTitle(QFileInfo(path).completeBaseName());
        if (view.paint)
            view.paint(&generator);
    } else {
        written = RenderViewImage(view, scale).save(&file, "PNG");
    }
    if (!written || !file.commit()) {
        file.cancelWriting();
        return QStringLiteral("'%1' could not be written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    }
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
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString png2 = QStringLiteral("PNG image, twice the size (*.png)");
    const QString svg = QStringLiteral("SVG drawing (*.svg)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(m_screen, QStringLiteral("Save image"),
                                                QDir::home().filePath(m_fileName + QStringLiteral(".png")),
                                                png + QStringLiteral(";;") + png2 + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
        return;
    const bool vector = filter == svg;
    const QString ending = vector ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!path.endsWith(ending, Qt::CaseInsensitive))
        path += ending;
    const QString problem = saveImage(path, filter == png2 ? 2 : 1);
    if (!problem.isEmpty())
        QMessageBox::warning(m_screen, QStringLiteral("Save image"), problem);
}

}  // namespace aurivel::toolkit
