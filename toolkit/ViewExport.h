// What a user takes away from a screen: a view (the Minkowski diagram, a
// chart) copied to the clipboard or saved as a PNG or SVG file, and every
// readout of the screen copied as labelled, tab-separated lines that a
// spreadsheet takes as they are.
//
// The screen hands over how its view draws itself and what its readouts are;
// the context menu of the view and the screen's shortcuts then offer "Copy
// image", "Export image…" and "Copy values". Saving goes through a temporary
// file renamed at the end: a folder that cannot be written or a disk that
// fills up leaves no file. The dialog settles the file's ending before it
// asks about replacing a file of that name.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QPaintDevice;
class QWidget;

namespace aurivel::toolkit {

// A view as it can be drawn away from the screen: its size in logical
// pixels and a function that draws it onto a device of that size (it opens
// its own painter).
struct ViewPicture {
    QSize size;
    std::function<void(QPaintDevice* device)> paint;
};

// The view as an image `scale` times its size, on white.
QImage RenderViewImage(const ViewPicture& view, int scale = 1);

enum class ImageFormat { Png, Svg };

// Writes the view to `path`: an SVG drawing of lines and texts, or a PNG
// image `scale` times the view's size. Returns an empty string when the
// file was written whole, otherwise the reason for the user (a full disk
// says so); then no file is left behind and a file of that name before is
// kept as it was.
QString SaveViewImage(const ViewPicture& view, const QString& path, ImageFormat format, int scale = 1);
// The same, the format told by the name: SVG when it ends in ".svg".
QString SaveViewImage(const ViewPicture& view, const QString& path, int scale = 1);

// One readout of a screen: what it is and its value as shown.
struct Readout {
    QString label;
    QString value;
};

// "label<TAB>value" lines, each ended by a line break.
QString ReadoutLines(const QList<Readout>& readouts);

// The three take-away actions of a screen: "copyImageAction" (Ctrl+Shift+I),
// "saveImageAction" (Ctrl+E, "Export image…"; PNG at the view's size or twice it, or SVG) and
// "copyValuesAction" (Ctrl+Shift+C), with shortcuts that act while the
// screen is shown, and the context menu that offers them over a view.
class ViewExport : public QObject {
    Q_OBJECT

public:
    ViewExport(QWidget* screen, std::function<ViewPicture()> view, std::function<QList<Readout>()> readouts,
               const QString& fileName);

    QAction* copyImageAction() const { return m_copyImage; }
    QAction* saveImageAction() const { return m_saveImage; }
    QAction* copyValuesAction() const { return m_copyValues; }

    // Offers the actions as the context menu of `view` (a plot or a chart).
    void attachTo(QWidget* view);

    // The three actions without the dialog: the file dialog belongs to the
    // "Export image…" action only.
    void copyImage() const;
    QString saveImage(const QString& path, int scale = 1) const;
    void copyValues() const;

public slots:
    void showMenu(const QPoint& globalPosition);

private:
    void askAndSave();

    QWidget* m_screen;
    std::function<ViewPicture()> m_view;
    std::function<QList<Readout>()> m_readouts;
    QString m_fileName;
    QAction* m_copyImage;
    QAction* m_saveImage;
    QAction* m_copyValues;
};

}  // namespace aurivel::toolkit
