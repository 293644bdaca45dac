#include "toolkit/TypedEntry.h"

#include "text/NumberText.h"
#include "toolkit/Colours.h"
#include "toolkit/Translation.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace aurivel::toolkit {

namespace {

// The program's number grammar (as ParseNumber reads it), to tell a number
// too large for a double from a text that is no number at all.
bool LooksLikeANumber(const QString& text)
{
    static const QRegularExpression grammar(QStringLiteral("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *$"));
    return grammar.match(text).hasMatch();
}

QString RangeText(const TypedRule& rule)
{
    if (rule.highIncluded)
        return Tr(QStringLiteral("%1 lies between %2 and %3")).arg(rule.name, rule.lowText, rule.highText);
    return Tr(QStringLiteral("%1 lies from %2 up to, not including, %3")).arg(rule.name, rule.lowText, rule.highText);
}

// `text` with wide forms as the ordinary characters they stand for and
// line breaks, tabs and other control characters as spaces.
QString Ordinary(const QString& text)
{
    QString echo;
    echo.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            echo += QChar(c.unicode() - 0xFF01 + 0x21);
        else if (c.unicode() == 0x3000)
            echo += QLatin1Char(' ');
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph || c.category() == QChar::Other_Format)
            echo += QLatin1Char(' ');
        else
            echo += c;
    }
    return echo;
}

}  // namespace

QString EchoedText(const QString& text)
{
    const QString echo = Ordinary(text);
    return echo.size() <= 12 ? echo : echo.left(11) + QStringLiteral("…");
}

std::optional<double> ReadTypedValue(const QString& text, const TypedRule& rule, QString& reason)
{
    const QByteArray bytes = text.toUtf8();
    const std::optional<double> value = ParseNumber(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!value || std::isnan(*value)) {
        if (text.trimmed().isEmpty())
            reason = Tr(QStringLiteral("Type a number first"));
        else if (!value && LooksLikeANumber(text))
            reason = Tr(QStringLiteral("'%1' is a number out of range: %2")).arg(EchoedText(text), RangeText(rule));
        else if (Ordinary(text) != text && LooksLikeANumber(Ordinary(text)))
            reason = Tr(QStringLiteral("'%1' is typed in wide characters: type 0-9")).arg(EchoedText(text));
        else
            reason = Tr(QStringLiteral("'%1' is not a number")).arg(EchoedText(text));
        return std::nullopt;
    }
    const double v = *value;
    const bool inside = v >= rule.low && (rule.highIncluded ? v <= rule.high : v < rule.high);
    if (!inside) {
        reason = RangeText(rule);
        return std::nullopt;
    }
    if (rule.step > 0.0) {
        // Whole steps up to the last binary digits of the typed decimal.
        const double steps = v / rule.step;
        if (std::fabs(steps - std::nearbyint(steps)) > 1e-6) {
            reason = Tr(QStringLiteral("%1 steps by %2: '%3' has more decimals"))
                         .arg(rule.name, rule.stepText, EchoedText(text.trimmed()));
            return std::nullopt;
        }
    }
    return v;
}

TypedEntry::TypedEntry(QLineEdit* field, std::function<QString()> editText,
                       std::function<QString(const QString&)> take)
    : QObject(field), m_field(field), m_editText(std::move(editText)), m_take(std::move(take))
{
    m_hint = QStringLiteral("Double-click or press Enter to type a value; Enter applies it, Esc restores");
    m_field->setToolTip(m_hint);
    m_field->setFocusPolicy(Qt::StrongFocus);
    m_field->installEventFilter(this);
}

TypedEntry::~TypedEntry() { delete m_message.data(); }

bool TypedEntry::eventFilter(QObject* watched, QEvent* event)
{
    // While the readout is being destroyed it is no longer a line edit (and
    // loses its focus): nothing to restore then.
    if (watched != m_field || !qobject_cast<QLineEdit*>(watched))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (!m_editing) {
            begin(true);
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!m_editing) {
            if (enter) {
                begin(true);
                return true;
            }
            const QString text = key->text();
            const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (typing)
                begin(false);  // the key itself goes on into the now editable field
            break;
        }
        if (enter) {
            submit();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            restore();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // While typing, Esc and Enter belong to the readout.
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_editing && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        if (m_editing)
            restore();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_message && m_message->isVisible())
            placeMessage();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TypedEntry::begin(bool keepText)
{
    m_shown = m_field->text();
    m_editing = true;
    m_field->setReadOnly(false);
    if (keepText) {
        m_field->setText(m_editText ? m_editText() : m_shown);
        m_field->selectAll();
    } else {
        m_field->clear();
    }
}

void TypedEntry::submit()
{
    const QString typed = m_field->text();
    const QString shownBefore = m_shown;
    // The screen rewrites the readout when it takes the value; until then
    // it holds what was shown.
    m_field->setText(shownBefore);
    const QString problem = m_take ? m_take(typed) : QString();
    if (!problem.isEmpty()) {
        m_field->setText(typed);
        setReason(problem);
        return;
    }
    finish();
}

void TypedEntry::restore()
{
    m_field->setText(m_shown);
    finish();
}

void TypedEntry::finish()
{
    m_editing = false;
    m_field->setReadOnly(true);
    m_field->deselect();
    m_field->setCursorPosition(0);
    setReason(QString());
}

void TypedEntry::setReason(const QString& reason)
{
    if (reason == m_reason)
        return;
    m_reason = reason;
    m_field->setToolTip(reason.isEmpty() ? Tr(m_hint) : reason);
    if (reason.isEmpty()) {
        if (m_message)
            m_message->hide();
    } else {
        // Over the whole window, so that the message is not cut by the
        // group box the readout sits in.
        QWidget* window = m_field->window();
        if (!m_message) {
            m_message = new QLabel(window);
            m_message->setObjectName(m_field->objectName() + QStringLiteral("Message"));
            m_message->setAutoFillBackground(true);
            m_message->setFrameShape(QFrame::Box);
            m_message->setMargin(2);
            m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
            QPalette look = m_message->palette();
            look.setColor(QPalette::Window, colours::Bisque);
            look.setColor(QPalette::WindowText, colours::Crimson);
            m_message->setPalette(look);
        } else if (m_message->parentWidget() != window) {
            m_message->setParent(window);
        }
        m_message->setText(reason);
        m_message->setAccessibleName(reason);
        m_message->adjustSize();
        placeMessage();
        m_message->show();
        m_message->raise();
    }
    emit reasonChanged(reason);
}

void TypedEntry::placeMessage()
{
    // Just below the readout, its left edge under the readout's; above it
    // where the window ends first; always whole inside the window.
    QWidget* window = m_message->parentWidget();
    const QRect field(m_field->mapTo(window, QPoint(0, 0)), m_field->size());
    const QSize size = m_message->sizeHint().boundedTo(window->size());
    int y = field.bottom() + 3;
    if (y + size.height() > window->height())
        y = field.top() - 3 - size.height();
    const int x = std::clamp(field.left(), 0, std::max(0, window->width() - size.width()));
    m_message->setGeometry(x, std::max(0, y), size.width(), size.height());
}

}  // namespace aurivel::toolkit
