#include "app/DisplayScale.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QApplication>
#include <QScreen>
#include <QWindow>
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
// Room for a window manager's title bar above a window placed by the
// program, where its real height cannot be known before it is shown.
constexpr int TitleBar = 32;
const char* const PlacedOverView = "aurivelPlacedOverView";

// A factor as the command line takes it: "0.9", "1.25", "2".
QString FormatFactor(double factor)
{
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, factor);
    return ec == std::errc() ? QString::fromLatin1(text, int(end - text)) : QString();
}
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

std::optional<double> TakeEnvironmentScale(QString* refusal)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return std::nullopt;
    const QString text = qEnvironmentVariable("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    if (text.isEmpty())
        return std::nullopt;
    QString reason;
    const std::optional<double> factor = ParseScale(text, &reason);
    if (!factor && refusal)
        *refusal = QStringLiteral("aurivel: QT_SCALE_FACTOR is refused (%1); the scale is chosen for the screen")
                       .arg(reason);
    return factor;
}

StartScale DecideStartScale(std::optional<double> requested, std::optional<double> remembered, QSizeF available,
                            double titleBar)
{
    if (requested)
        return {*requested, QString()};
    const double chosen = ChooseScale(available, titleBar);
    if (!remembered)
        return {chosen, QString()};
    // The designed window with its title bar fits at the remembered factor
    // (or it is no larger than the smallest factor, which is the least any
    // screen gets).
    const bool fits = DesignedClientSize.width() * *remembered <= available.width() + 1e-9
                      && DesignedClientSize.height() * *remembered + titleBar <= available.height() + 1e-9;
    if (fits || *remembered <= chosen)
        return {*remembered, QString()};
    return {chosen, QStringLiteral("aurivel: the remembered scale %1 is too large for this screen; %2 is used")
                        .arg(FormatFactor(*remembered), FormatFactor(chosen))};
}

void ApplyStartScale(double factor) { QHighDpiScaling::setGlobalFactor(std::max(1.0, factor)); }

QList<QRect> FreeAreas()
{
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas << screen->availableGeometry();
    }
    return areas;
}

namespace {

// A rectangle in 64-bit numbers: a remembered one may hold any int, and
// sums of two of them must not overflow.
struct Span {
    qint64 left, top, width, height;
};

Span SpanOf(const QRect& r)
{
    // QRect keeps its corners; its width is right - left + 1 in 64 bits.
    const qint64 left = r.left(), top = r.top();
    return {left, top, qint64(r.right()) - left + 1, qint64(r.bottom()) - top + 1};
}

qint64 Overlap(qint64 a0, qint64 aLength, qint64 b0, qint64 bLength)
{
    return std::max<qint64>(0, std::min(a0 + aLength, b0 + bLength) - std::max(a0, b0));
}

}  // namespace

qsizetype AreaFor(const std::optional<QRect>& place, const QList<QRect>& freeAreas, int titleBar)
{
    if (!place)
        return 0;
    const Span window = SpanOf(*place);
    if (window.width <= 0 || window.height <= 0)
        return 0;
    qsizetype best = 0;
    qint64 most = 0;
    for (qsizetype i = 0; i < freeAreas.size(); ++i) {
        const Span area = SpanOf(freeAreas.at(i));
        // Pixel counts of up to 2^33 by 2^33 would overflow a product;
        // they are compared as doubles.
        const double shared = double(Overlap(window.left, window.width, area.left, area.width))
                              * double(Overlap(window.top - titleBar, window.height + titleBar, area.top, area.height));
        if (shared > double(most)) {
            most = qint64(std::min(shared, 9e18));
            best = i;
        }
    }
    return best;
}

std::optional<QRect> FitWindowPlace(const std::optional<QRect>& place, const QRect& freeArea, QSize least, int titleBar)
{
    if (!place)
        return std::nullopt;
    const Span area = SpanOf(freeArea);
    const Span window = SpanOf(*place);
    const qint64 roomDown = area.height - titleBar;
    qint64 width = window.width;
    qint64 height = window.height;
    if (width <= 0 || height <= 0 || width > area.width || height > roomDown) {
        width = least.width();
        height = least.height();
    }
    width = std::max<qint64>(width, least.width());
    height = std::max<qint64>(height, least.height());
    // Inside the area, title bar included; a window larger than the area
    // (a factor the user chose) starts at its top left corner.
    const qint64 left = std::clamp(window.left, area.left, std::max(area.left, area.left + area.width - width));
    const qint64 top = std::clamp(window.top, area.top + titleBar,
                                  std::max(area.top + titleBar, area.top + area.height - height));
    return QRect(int(left), int(top), int(width), int(height));
}

QSize LeastWindowSize(double factor)
{
    return QSize(int(std::ceil(DesignedClientSize.width() * factor - 1e-9)),
                 int(std::ceil(DesignedClientSize.height() * factor - 1e-9)));
}

ScaledWindow* ShowAtScale(QWidget* window, double factor, const std::optional<QRect>& place, bool fullScreen)
{
    ScaledWindow* view = factor < 1.0 ? new ScaledWindow(window, factor) : nullptr;
    QWidget* top = view ? static_cast<QWidget*>(view) : window;
    if (place)
        top->setGeometry(*place);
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

    // Windows opened from inside (menus, dialogs) stay out of the scene; see
    // placeOpened for where they go instead. The flag only matters while the
    // window is proxied and is left on it.
    window->setWindowFlag(Qt::BypassGraphicsProxyWidget);
    auto* scene = new QGraphicsScene(this);
    m_proxy = scene->addWidget(window);
    m_proxy->setPos(0, 0);
    // The window keeps the focus in the scene from the start, as it would on
    // its own: the scene hands key presses and context menus only to its
    // focus item (a proxy without the focus ignores a right click), and a
    // click on a control that takes no focus would otherwise clear it.
    scene->setStickyFocus(true);
    m_proxy->setFocus();
    setScene(scene);
    scale(factor, factor);

    setWindowTitle(window->windowTitle());
    setWindowIcon(window->windowIcon());
    const QSize least = window->minimumSize();
    setMinimumSize(int(std::ceil(least.width() * factor)), int(std::ceil(least.height() * factor)));
    resize(int(std::ceil(window->width() * factor)), int(std::ceil(window->height() * factor)));
    window->installEventFilter(this);
    // Every window shown in the program passes here: only the Show of one
    // opened from inside the window is acted on.
    qApp->installEventFilter(this);
}

ScaledWindow::~ScaledWindow()
{
    qApp->removeEventFilter(this);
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
    if (event->type() == QEvent::Show && watched != m_window && watched->isWidgetType()) {
        auto* shown = static_cast<QWidget*>(watched);
        if (shown->isWindow() && openedInside(shown)) {
            // The window's own Show handling first (a message box settles
            // its size there, a dialog its place), then the placing here:
            // both before it first appears on the screen.
            static_cast<QObject*>(shown)->event(event);
            placeOpened(shown);
            return true;
        }
    }
    if (watched == m_window && event->type() == QEvent::WindowTitleChange)
        setWindowTitle(m_window->windowTitle());
    return QGraphicsView::eventFilter(watched, event);
}

bool ScaledWindow::openedInside(const QWidget* shown) const
{
    for (const QWidget* w = shown->parentWidget(); w; w = w->parentWidget()) {
        if (w == m_window)
            return true;
    }
    return false;
}

void ScaledWindow::placeOpened(QWidget* shown)
{
    // The Show event comes before the window is put on the screen: what is
    // set here is where it first appears. Its parent window (the one inside
    // the view) is never on the screen itself, so the view stands in for it.
    if (QWindow* handle = shown->windowHandle(); handle && windowHandle())
        handle->setTransientParent(windowHandle());
    // Menus and tool tips open at the pointer and keep to its screen.
    if (shown->windowType() == Qt::Popup || shown->windowType() == Qt::ToolTip)
        return;
    // Its frame where the platform knows it already, else a title bar.
    QMargins frame = shown->windowHandle() ? shown->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame = QMargins(0, TitleBar, 0, 0);
    const QRect area = screen()->availableGeometry();
    const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    if (shown->width() > room.width() || shown->height() > room.height())
        shown->resize(shown->size().boundedTo(room));
    // A dialog centres itself over its parent window unless it was placed
    // (QDialog::showEvent); here over the view instead, and inside the
    // screen. Once placed here it is placed here again at its next showing.
    if (shown->testAttribute(Qt::WA_Moved) && !shown->property(PlacedOverView).toBool())
        return;
    const QRect over = frameGeometry();
    const QSize outer = shown->size().grownBy(frame);
    const int x = std::clamp(over.center().x() - outer.width() / 2, area.left(),
                             std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(over.center().y() - outer.height() / 2, area.top(),
                             std::max(area.top(), area.bottom() + 1 - outer.height()));
    shown->move(x, y);  // the frame's corner
    shown->setProperty(PlacedOverView, true);
}

void ScaledWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The proxy passes a right click on only while the view is the active
    // window and it has the focus; the control under the pointer gets it in
    // any case, as in a window of its own (a widget event travels on to the
    // parents until one takes it).
    const QPoint inside = mapToScene(event->pos()).toPoint();
    QWidget* receiver = m_window->childAt(inside);
    if (!receiver)
        receiver = m_window;
    QContextMenuEvent passed(event->reason(), receiver->mapFrom(m_window, inside), event->globalPos(),
                             event->modifiers());
    QCoreApplication::sendEvent(receiver, &passed);
    event->setAccepted(passed.isAccepted());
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
