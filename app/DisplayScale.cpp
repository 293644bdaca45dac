#include "app/DisplayScale.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
// Qt has no public call to set its global scale factor once the application
// object exists (QT_SCALE_FACTOR is read when it is created, before any
// screen can be asked for its size); this private one is what Qt's own
// high-DPI tests use, and it must be called before the first window.
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace aurivel {

namespace {
constexpr double SmallestScale = 0.5;
constexpr double LargestScale = 4.0;
}  // namespace

double ChooseScale(QSizeF available, double titleBar)
{
    const double across = available.width() / DesignedClientSize.width();
    const double down = (available.height() - titleBar) / DesignedClientSize.height();
    // Whole twentieths, rounded down, so that the window always fits.
    const double factor = std::floor(std::min(across, down) * 20.0 + 1e-9) / 20.0;
    return std::clamp(factor, SmallestScale, LargestScale);
}

std::optional<double> ParseScale(const QString& text, QString* error)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    double value = 0.0;
    const auto [end, ec] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (bytes.isEmpty() || ec != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(value)) {
        if (error)
            *error = QStringLiteral("'%1' is not a number").arg(text);
        return std::nullopt;
    }
    if (value < SmallestScale || value > LargestScale) {
        if (error)
            *error = QStringLiteral("the scale lies between 0.5 and 4, not %1").arg(text);
        return std::nullopt;
    }
    return value;
}

double ApplyStartScale(std::optional<double> requested)
{
    double factor = 1.0;
    if (requested) {
        factor = *requested;
    } else if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        bool ok = false;
        const double fromEnvironment = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        if (!ok || fromEnvironment >= 1.0)
            return 1.0;  // Qt's own, applied already
        factor = std::max(SmallestScale, fromEnvironment);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        factor = ChooseScale(screen->availableGeometry().size());
    }
    QHighDpiScaling::setGlobalFactor(std::max(1.0, factor));
    return factor;
}

ScaledWindow* ShowAtScale(QWidget* window, double factor, const QByteArray& geometry, bool fullScreen)
{
    ScaledWindow* view = factor < 1.0 ? new ScaledWindow(window, factor) : nullptr;
    QWidget* top = view ? static_cast<QWidget*>(view) : window;
    if (!geometry.isEmpty())
        top->restoreGeometry(geometry);  // a bad one is refused and changes nothing
    if (fullScreen)
        top->showFullScreen();
    else
        top->show();
    return view;
}

QWidget* ShownWindow(const QWidget* widget)
{
    QWidget* window = widget->window();
    if (const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget()) {
        const QList<QGraphicsView*> views = proxy->scene() ? proxy->scene()->views() : QList<QGraphicsView*>();
        if (!views.isEmpty())
            return views.first()->window();
    }
    return window;
}

ScaledWindow::ScaledWindow(QWidget* window, double factor) : m_window(window), m_factor(factor)
{
    setObjectName(QStringLiteral("ScaledWindow"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);

    auto* scene = new QGraphicsScene(this);
    m_proxy = scene->addWidget(window);
    m_proxy->setPos(0, 0);
    setScene(scene);
    scale(factor, factor);

    setWindowTitle(window->windowTitle());
    setWindowIcon(window->windowIcon());
    const QSize least = window->minimumSize();
    setMinimumSize(int(std::ceil(least.width() * factor)), int(std::ceil(least.height() * factor)));
    resize(int(std::ceil(window->width() * factor)), int(std::ceil(window->height() * factor)));
    window->installEventFilter(this);
}

ScaledWindow::~ScaledWindow()
{
    m_window->removeEventFilter(this);
    m_proxy->setWidget(nullptr);
}

void ScaledWindow::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    const QSize inside(int(std::floor(viewport()->width() / m_factor)), int(std::floor(viewport()->height() / m_factor)));
    m_window->resize(inside.expandedTo(m_window->minimumSize()));
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_window->size())));
}

bool ScaledWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowTitleChange)
        setWindowTitle(m_window->windowTitle());
    return QGraphicsView::eventFilter(watched, event);
}

void ScaledWindow::changeEvent(QEvent* event)
{
    QGraphicsView::changeEvent(event);
    // Minimised or restored: the window inside hears of it as if it were
    // its own (its home screen's logo stops turning while minimised).
    if (event->type() == QEvent::WindowStateChange) {
        QWindowStateChangeEvent passed(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        QCoreApplication::sendEvent(m_window, &passed);
    }
}

void ScaledWindow::closeEvent(QCloseEvent* event)
{
    // The window inside decides, as it would on its own.
    if (!m_window->close()) {
        event->ignore();
        return;
    }
    QGraphicsView::closeEvent(event);
}

}  // namespace aurivel
