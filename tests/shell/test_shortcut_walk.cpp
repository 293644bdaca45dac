// No key is claimed twice where both claims are live: Qt runs neither of
// two matching shortcuts ("Ambiguous shortcut overload"), so such a key
// silently does nothing. The walk visits the home screen, its information
// panel and every simulation (with its explanation panel, where it has
// one), puts the focus on each control that takes it, and presses every key
// any action or shortcut of the window claims. Shortcut and key events are
// caught before they act, so the walk changes nothing while it presses.
#include "app/CommandLine.h"
#include "app/Unit1.h"
#include "toolkit/DocumentOpener.h"
#include "toolkit/ExplanationPanel.h"

#include <QAction>
#include <QShortcut>
#include <QtTest>

#include <memory>

namespace {

// Catches every shortcut Qt would run and every key press, noting whether
// Qt found the shortcut ambiguous.
class ShortcutCatcher : public QObject {
public:
    bool ambiguous = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut:
            ambiguous = ambiguous || static_cast<QShortcutEvent*>(event)->isAmbiguous();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// Every key sequence an action or shortcut in `window` claims, with the
// names of what claims it.
QMap<QKeySequence, QStringList> ClaimedKeys(QWidget* window)
{
    QMap<QKeySequence, QStringList> claimed;
    QSet<QAction*> actions;
    for (QAction* action : window->findChildren<QAction*>())
        actions.insert(action);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.append(window);
    for (QWidget* widget : widgets) {
        for (QAction* action : widget->actions())
            actions.insert(action);
    }
    for (const QAction* action : actions) {
        for (const QKeySequence& key : action->shortcuts())
            claimed[key].append(action->objectName());
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        for (const QKeySequence& key : shortcut->keys())
            claimed[key].append(shortcut->objectName());
    }
    return claimed;
}

QString NameOf(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (widget->parentWidget() && !widget->parentWidget()->objectName().isEmpty())
        name = widget->parentWidget()->objectName() + QLatin1Char('/') + name;
    return name;
}

}  // namespace

class ShortcutWalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QStringList ambiguities;

    // Presses every claimed key with the focus on each control that takes
    // it, and notes each key Qt finds ambiguous there.
    void walk(const QString& screen)
    {
        const QMap<QKeySequence, QStringList> claimed = ClaimedKeys(form.get());
        QVERIFY2(!claimed.isEmpty(), qPrintable(screen));
        QList<QWidget*> focusable;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus)
                focusable.append(widget);
        }
        QVERIFY2(!focusable.isEmpty(), qPrintable(screen));
        ShortcutCatcher catcher;
        qApp->installEventFilter(&catcher);
        for (QWidget* widget : focusable) {
            widget->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != widget)
                continue;  // hands its focus on to another control, visited in its turn
            for (auto key = claimed.cbegin(); key != claimed.cend(); ++key) {
                catcher.ambiguous = false;
                QTest::keySequence(widget, key.key());
                if (catcher.ambiguous)
                    ambiguities << QStringLiteral("%1, focus on %2: %3 claimed by %4")
                                       .arg(screen, NameOf(widget), key.key().toString(),
                                            key.value().join(QStringLiteral(", ")));
            }
        }
        qApp->removeEventFilter(&catcher);
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        ambiguities.clear();
    }
    void cleanup() { form.reset(); }

    void noKeyIsAmbiguousOnAnyScreen()
    {
        // Documents on the web are not opened during the walk.
        const auto previous = aurivel::toolkit::setUrlOpener([](const QUrl&) {});
        walk(QStringLiteral("home"));
        form->SpeedButton1Click();
        walk(QStringLiteral("home, information panel"));
        form->SpeedButton3Click();
        for (const QString& name : aurivel::ScreenNames()) {
            QVERIFY(form->OpenSimulationNamed(name));
            walk(name);
            form->ShowDocument();
            for (const auto* panel : form->findChildren<aurivel::toolkit::ExplanationPanel*>()) {
                if (panel->isVisible())
                    walk(name + QStringLiteral(", explanation"));
            }
            form->SpeedButton2Click();
        }
        aurivel::toolkit::setUrlOpener(previous);
        QVERIFY2(ambiguities.isEmpty(), qPrintable(ambiguities.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ShortcutWalkTest)
#include "test_shortcut_walk.moc"
