#include "toolkit/TypedEntry.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace aurivel::toolkit {

TypedEntry::TypedEntry(QLineEdit* field, std::function<QString()> editText,
                       std::function<QString(const QString&)> take)
    : QObject(field), m_field(field), m_editText(std::move(editText)), m_take(std::move(take))
{
    m_hint = QStringLiteral("Double-click or press Enter to type a value; Enter applies it, Esc restores");
    m_field->setToolTip(m_hint);
    m_field->setFocusPolicy(Qt::StrongFocus);
    m_field->installEventFilter(this);
}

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
    m_field->setToolTip(reason.isEmpty() ? m_hint : reason);
    emit reasonChanged(reason);
}

}  // namespace aurivel::toolkit
