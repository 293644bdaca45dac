// The spacetime lab's part of a lesson: its state as LabState reads and
// writes it, put on screen as a chosen scenario is.
#include "spacetime/SpacetimeLabScreen.h"

namespace aurivel::spacetime {

QJsonObject SpacetimeLabScreen::lessonState() const { return LabStateJson(currentState()); }

QString SpacetimeLabScreen::lessonStateProblem(const QJsonObject& state) const
{
    QString error;
    const std::optional<LabState> read = ReadLabState(state, error);
    if (!read)
        return error;
    // What applyState would refuse: a scene that cannot be solved, a view
    // from a body or rod it does not hold.
    const Checked<Scene> built = BuildScene(read->Scene);
    if (!built.Value)
        return QStringLiteral("\"bodies\": %1").arg(QString::fromUtf8(RefusalText(built.Refused.Reason)));
    if (!ResolveFrame(*built.Value, read->View).Value)
        return QStringLiteral("\"view\": %1").arg(QString::fromUtf8(RefusalText(Refusal::NotOnBody)));
    return {};
}

void SpacetimeLabScreen::applyLessonState(const QJsonObject& state)
{
    QString error;
    if (const std::optional<LabState> read = ReadLabState(state, error))
        applyLessonScene(*read);
}

}  // namespace aurivel::spacetime
