/*
 * Makes TrackBar widgets report themselves to assistive tools as sliders with a value, bounds and
 * step, and sets accessible names and descriptions on child controls found by object name.
 * InstallAccessibleControls must run before the bars are queried, since the factory is what
 * creates their interfaces.
 */
#include "toolkit/Accessibility.h"
#include "toolkit/TrackBar.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace aurivel::toolkit {

namespace {

// The track bar as a slider: role, value, bounds and one step.
class AccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleTrackBar(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    // Assistive tools reach the value through this cast; every other interface type goes to the
    // widget's own handling.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toDouble()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->frequency(); }

private:
    TrackBar* bar() const { return static_cast<TrackBar*>(widget()); }
};

QAccessibleInterface* ProgramControls(const QString& className, QObject* object)
{
    // Only this exact class name gets the slider interface; every other class gets nullptr.
    if (className == QLatin1String("aurivel::toolkit::TrackBar"))
        return new AccessibleTrackBar(static_cast<TrackBar*>(object));
    return nullptr;
}

}  // namespace

void Describe(QWidget* root, std::initializer_list<AccessibleText> texts)
{
    for (const AccessibleText& text : texts) {
        QWidget* control = root->findChild<QWidget*>(QLatin1String(text.objectName));
        // A missing control only warns; the remaining texts are still applied.
        if (!control) {
            qWarning("no control named %s to describe", text.objectName);
            continue;
        }
        control->setAccessibleName(text.name);
        // An empty description leaves any description the control already has.
        if (!text.description.isEmpty())
            control->setAccessibleDescription(text.description);
    }
}

void InstallAccessibleControls()
{
    // The flag keeps repeated calls from installing the factory more than once.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(ProgramControls);
        installed = true;
    }
}

}  // namespace aurivel::toolkit
