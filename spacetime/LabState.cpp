/*
 * Reads a lab state from a lesson's JSON and writes one back. The Reader checks one value at a
 * time and builds the path of the key it reads, such as "bodies[1].legs[0].tau", so that only the
 * first refusal is reported, with that path. ReadLabState reads the top-level keys in a fixed
 * order: units, span, events, bodies, rods, signals, view, time, show and lattice_frame. Bodies
 * come before signals and view so those can name bodies and rods. It then builds and solves the
 * whole scene and resolves the view frame. LabStateJson writes the same keys back in shapes
 * ReadLabState accepts.
 */
#include "spacetime/LabState.h"

#include "text/NumberText.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace aurivel::spacetime {

namespace {

// The ten top-level keys a lab state may hold. LabStateKeys offers each one with kind Any, so the
// only type checks are the ones ReadLabState makes.
const QStringList StateKeyNames = {QStringLiteral("units"),  QStringLiteral("span"), QStringLiteral("events"),
                                   QStringLiteral("bodies"), QStringLiteral("rods"), QStringLiteral("signals"),
                                   QStringLiteral("view"),   QStringLiteral("time"), QStringLiteral("show"),
                                   QStringLiteral("lattice_frame")};


// Reads one state, keeping the first refusal with the key it was found at.
class Reader {
public:
    // Holds "path: why" for the first refusal only. It stays empty while every read succeeds.
    QString error;

    // Always returns false, so callers can write "return refuse(...)" or "ok || refuse(...)". A
    // later refusal never overwrites the first one, so the message names the first bad key.
    bool refuse(const QString& path, const QString& why)
    {
        if (error.isEmpty())
            error = path + QStringLiteral(": ") + why;
        return false;
    }

    // `path` is a prefix that ends in '.' or is empty, and the key is appended to it: "rods[0]."
    // plus "length" gives "rods[0].length". An absent optional key passes and leaves `out` as it
    // was, so the caller's default stays. A value that is present is refused unless it is a finite
    // number.
    bool number(const QJsonObject& object, const QString& key, const QString& path, double& out, bool required)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return !required || refuse(path + key, QStringLiteral("a number is missing"));
        if (!value.isDouble())
            return refuse(path + key, QStringLiteral("must be a number"));
        out = value.toDouble();
        if (!std::isfinite(out))
            return refuse(path + key, QString::fromUtf8(RefusalText(Refusal::NotFinite)));
        return true;
    }

    // The velocity check also runs when an optional key is absent, on the value `out` already
    // held.
    bool velocity(const QJsonObject& object, const QString& key, const QString& path, double& out, bool required)
    {
        if (!number(object, key, path, out, required))
            return false;
        const Refusal why = CheckVelocity(out);
        return why == Refusal::None || refuse(path + key, QString::fromUtf8(RefusalText(why)));
    }

    // The key is always optional here. As in velocity, the positivity check runs on whatever `out`
    // holds, and a failure is reported with the refusal the caller chose, e.g. TickNotPositive for
    // a body's tick.
    bool positive(const QJsonObject& object, const QString& key, const QString& path, double& out, Refusal whenNot)
    {
        if (!number(object, key, path, out, false))
            return false;
        const Refusal why = CheckPositive(out, whenNot);
        return why == Refusal::None || refuse(path + key, QString::fromUtf8(RefusalText(why)));
    }

    // An absent key leaves `out` unchanged. A string is stored as a std::string in UTF-8 through
    // toStdString.
    bool text(const QJsonObject& object, const QString& key, const QString& path, std::string& out)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isString())
            return refuse(path + key, QStringLiteral("must be a text"));
        out = value.toString().toStdString();
        return true;
    }

    // An absent flag keeps the caller's default. Only a JSON true or false is accepted; 0 and 1
    // are refused.
    bool flag(const QJsonObject& object, const QString& key, const QString& path, bool& out)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isBool())
            return refuse(path + key, QStringLiteral("must be true or false"));
        out = value.toBool();
        return true;
    }

    // An event is always required, and both its ct and its x are required. For key "start" under
    // "bodies[2]." the inner refusals read "bodies[2].start.ct". The && stops before x once ct has
    // failed.
    bool event(const QJsonObject& object, const QString& key, const QString& path, SpacetimeEvent& out)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return refuse(path + key, QStringLiteral("an event {\"ct\", \"x\"} is missing"));
        if (!value.isObject())
            return refuse(path + key, QStringLiteral("must be an event {\"ct\", \"x\"}"));
        const QString inner = path + key + QLatin1Char('.');
        return number(value.toObject(), QStringLiteral("ct"), inner, out.Ct, true)
               && number(value.toObject(), QStringLiteral("x"), inner, out.X, true);
    }

    // An absent list passes and leaves `out` untouched. The caller therefore has to clear `out`
    // before each call. Each item must be an object; the first item that is not one is named, e.g.
    // "events[3]: must be an object".
    bool objects(const QJsonValue& value, const QString& key, QJsonArray& out)
    {
        if (value.isUndefined())
            return true;
        if (!value.isArray())
            return refuse(key, QStringLiteral("must be a list"));
        out = value.toArray();
        for (qsizetype i = 0; i < out.size(); ++i)
            if (!out.at(i).isObject())
                return refuse(Item(key, i), QStringLiteral("must be an object"));
        return true;
    }

    // Item("bodies", 2) gives "bodies[2]".
    static QString Item(const QString& key, qsizetype i)
    {
        return key + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
    }

    // A body or rod named by its index or its label.
    bool reference(const QJsonValue& value, const QString& path, const std::vector<std::string>& labels, int& out)
    {
        // An index must be a whole number within the list: with two labels, 1.0 gives 1, while
        // 1.5, 2 and -1 are refused. A label is matched against the labels in order, and the first
        // equal one wins, so with duplicate labels a reference reaches only the earliest.
        if (value.isDouble()) {
            const double index = value.toDouble();
            if (index >= 0 && index < double(labels.size()) && index == std::floor(index)) {
                out = int(index);
                return true;
            }
            return refuse(path, QStringLiteral("there is no such object"));
        }
        if (value.isString()) {
            for (std::size_t i = 0; i < labels.size(); ++i)
                if (labels[i] == value.toString().toStdString()) {
                    out = int(i);
                    return true;
                }
            return refuse(path, QStringLiteral("there is no object \"%1\"").arg(value.toString()));
        }
        return refuse(path, QStringLiteral("must be a label or an index"));
    }

    // A leg may set a new velocity ("beta", checked as a velocity only when present) and an
    // acceleration ("alpha", optional). It also has either a positive proper duration "tau" or
    // "to_edge": true. Only the last leg may run to the edge, and such a leg is stored with
    // ProperDuration empty.
    bool leg(const QJsonObject& object, const QString& path, bool last, LegDescription& out)
    {
        if (object.contains(QStringLiteral("beta"))) {
            double beta = 0;
            if (!velocity(object, QStringLiteral("beta"), path, beta, true))
                return false;
            out.TurnBeta = beta;
        }
        if (!number(object, QStringLiteral("alpha"), path, out.Acceleration, false))
            return false;
        bool toEdge = false;
        if (!flag(object, QStringLiteral("to_edge"), path, toEdge))
            return false;
        if (toEdge) {
            if (!last)
                return refuse(path + QStringLiteral("to_edge"), QString::fromUtf8(RefusalText(Refusal::EdgeLegNotLast)));
            // The check is on presence, so any "tau" value beside to_edge is refused, even null.
            if (object.contains(QStringLiteral("tau")))
                return refuse(path + QStringLiteral("tau"), QStringLiteral("a leg to the edge has no duration"));
            out.ProperDuration.reset();
            return true;
        }
        double tau = 0;
        // A leg that does not run to the edge must state its duration, so an absent tau is refused
        // here, before it would pass as an absent optional key.
        if (!object.contains(QStringLiteral("tau")))
            return refuse(path + QStringLiteral("tau"), QStringLiteral("a duration or \"to_edge\": true is missing"));
        if (!positive(object, QStringLiteral("tau"), path, tau, Refusal::DurationNotPositive))
            return false;
        out.ProperDuration = tau;
        return true;
    }

    // The fields are checked in the order written, so a bad label is reported before a bad start
    // event, and so on. "start" is required. beta, tick and the flags are optional and keep the
    // BodyDescription defaults.
    bool body(const QJsonObject& object, const QString& path, BodyDescription& out)
    {
        if (!text(object, QStringLiteral("label"), path, out.Label) || !text(object, QStringLiteral("colour"), path, out.Colour)
            || !event(object, QStringLiteral("start"), path, out.Start)
            || !velocity(object, QStringLiteral("beta"), path, out.Beta, false)
            || !flag(object, QStringLiteral("before_start"), path, out.ExistsBeforeStart)
            || !positive(object, QStringLiteral("tick"), path, out.Tick, Refusal::TickNotPositive)
            || !flag(object, QStringLiteral("mirror"), path, out.Mirror)
            || !flag(object, QStringLiteral("absorber"), path, out.Absorber))
            return false;
        // The flash block is optional. Inside it, "every" is optional as well, but the positivity
        // check still applies to the value it keeps.
        const QJsonValue flash = object.value(QStringLiteral("flash"));
        if (!flash.isUndefined()) {
            const QString at = path + QStringLiteral("flash");
            if (!flash.isObject())
                return refuse(at, QStringLiteral("must be an object"));
            FlashDescription f;
            if (!positive(flash.toObject(), QStringLiteral("every"), at + QLatin1Char('.'), f.Every,
                          Refusal::FlashIntervalNotPositive))
                return false;
            const QJsonValue directions = flash.toObject().value(QStringLiteral("directions"));
            if (!directions.isUndefined()) {
                const QString dirPath = at + QStringLiteral(".directions");
                if (!directions.isArray())
                    return refuse(dirPath, QStringLiteral("must be a list of +1 and -1"));
                // When directions are given, both are cleared first so that only the listed ones
                // remain. A value that is not a number reads as 0 and is refused. Repeats such as
                // [1, 1] are allowed.
                f.TowardsPositiveX = f.TowardsNegativeX = false;
                for (const QJsonValue& d : directions.toArray()) {
                    if (d.toDouble() == 1.0)
                        f.TowardsPositiveX = true;
                    else if (d.toDouble() == -1.0)
                        f.TowardsNegativeX = true;
                    else
                        return refuse(dirPath, QStringLiteral("must be a list of +1 and -1"));
                }
                // An empty directions list would leave the flash with no direction, so it is
                // refused.
                if (!f.TowardsPositiveX && !f.TowardsNegativeX)
                    return refuse(dirPath, QString::fromUtf8(RefusalText(Refusal::NoFlashDirection)));
            }
            out.Flash = f;
        }
        QJsonArray legs;
        const QString legsKey = path + QStringLiteral("legs");
        // An absent "legs" key passes objects() with the list empty and is then refused as NoLegs,
        // so every body needs at least one leg.
        if (!objects(object.value(QStringLiteral("legs")), legsKey, legs))
            return false;
        if (legs.isEmpty())
            return refuse(legsKey, QString::fromUtf8(RefusalText(Refusal::NoLegs)));
        for (qsizetype i = 0; i < legs.size(); ++i) {
            LegDescription l;
            // `last` is true only for the final item, which is the only leg allowed to run
            // to_edge.
            if (!leg(legs.at(i).toObject(), Item(legsKey, i) + QLatin1Char('.'), i + 1 == legs.size(), l))
                return false;
            out.Legs.push_back(l);
        }
        return true;
    }

    // "from" is either a body with its proper time or a fixed event. The presence of a "body" key
    // picks the form, and ct and x are then ignored. `bodies` holds the labels of all bodies read
    // so far, which is every body, because bodies are read first.
    bool signal(const QJsonObject& object, const QString& path, const std::vector<std::string>& bodies,
                SignalDescription& out)
    {
        const QJsonValue from = object.value(QStringLiteral("from"));
        if (!from.isObject())
            return refuse(path + QStringLiteral("from"), QStringLiteral("must be {\"ct\", \"x\"} or {\"body\", \"tau\"}"));
        const QJsonObject f = from.toObject();
        const QString inner = path + QStringLiteral("from.");
        if (f.contains(QStringLiteral("body"))) {
            if (!reference(f.value(QStringLiteral("body")), inner + QStringLiteral("body"), bodies, out.FromBody)
                || !number(f, QStringLiteral("tau"), inner, out.FromProperTime, true))
                return false;
        } else if (!number(f, QStringLiteral("ct"), inner, out.From.Ct, true)
                   || !number(f, QStringLiteral("x"), inner, out.From.X, true)) {
            return false;
        }
        // A missing direction, or one that is not a number, reads as 0 and is refused like any
        // value other than +1 or -1.
        const QJsonValue direction = object.value(QStringLiteral("direction"));
        if (direction.toDouble() == 1.0)
            out.Direction = LightDirection::PositiveX;
        else if (direction.toDouble() == -1.0)
            out.Direction = LightDirection::NegativeX;
        else
            return refuse(path + QStringLiteral("direction"), QStringLiteral("must be +1 or -1"));
        return true;
    }

    // An absent view leaves `out` at its default. A missing frame or the text "S" selects S. Any
    // other string does not equal "S" and is not an object, so it is refused.
    bool view(const QJsonValue& value, const SceneDescription& scene, FrameChoice& out)
    {
        if (value.isUndefined())
            return true;
        if (!value.isObject())
            return refuse(QStringLiteral("view"), QStringLiteral("must be an object"));
        const QJsonValue frame = value.toObject().value(QStringLiteral("frame"));
        const QString path = QStringLiteral("view.frame");
        if (frame.isUndefined() || frame.toString() == QLatin1String("S")) {
            out = FrameChoice{};
            return true;
        }
        if (!frame.isObject())
            return refuse(path, QStringLiteral("must be \"S\", {\"beta\"}, {\"rod\"} or {\"body\", \"tau\"}"));
        const QJsonObject f = frame.toObject();
        const QString inner = path + QLatin1Char('.');
        // When several keys are present, beta wins over rod, and rod wins over body.
        if (f.contains(QStringLiteral("beta"))) {
            out.Kind = FrameKind::Moving;
            if (!velocity(f, QStringLiteral("beta"), inner, out.Beta, true))
                return false;
            // Only the slider's values are accepted. The value must be within ±0.99 and within
            // 1e-9 of a multiple of 0.01: 0.37 passes, 0.375 gives 37.5 and is refused, and 1.0 is
            // out of range.
            if (!(std::abs(out.Beta) <= 0.99) || std::abs(out.Beta * 100.0 - std::round(out.Beta * 100.0)) > 1e-9)
                return refuse(inner + QStringLiteral("beta"),
                              QStringLiteral("β lies between -0.99 and 0.99 in steps of 0.01"));
            return true;
        }
        if (f.contains(QStringLiteral("rod"))) {
            out.Kind = FrameKind::RodRest;
            // A rod is looked up by its label or its index among the rods read before the view.
            std::vector<std::string> labels;
            for (const RodDescription& r : scene.Rods)
                labels.push_back(r.Label);
            return reference(f.value(QStringLiteral("rod")), inner + QStringLiteral("rod"), labels, out.Index);
        }
        if (f.contains(QStringLiteral("body"))) {
            out.Kind = FrameKind::BodyRest;
            std::vector<std::string> labels;
            for (const BodyDescription& b : scene.Bodies)
                labels.push_back(b.Label);
            // The proper time on the body is optional and keeps the FrameChoice default when
            // absent.
            return reference(f.value(QStringLiteral("body")), inner + QStringLiteral("body"), labels, out.Index)
                   && number(f, QStringLiteral("tau"), inner, out.ProperTime, false);
        }
        return refuse(path, QStringLiteral("must be \"S\", {\"beta\"}, {\"rod\"} or {\"body\", \"tau\"}"));
    }
};

// The same {ct, x} shape that Reader::event reads back.
QJsonObject EventJson(const SpacetimeEvent& e)
{
    return QJsonObject{{QStringLiteral("ct"), e.Ct}, {QStringLiteral("x"), e.X}};
}

// The [min, max] array that the span reader expects.
QJsonArray Pair(double a, double b) { return QJsonArray{a, b}; }

}  // namespace

// The names "show" may list. The list is built anew on each call.
QStringList LabToggleNames()
{
    return {QStringLiteral("light_cones"), QStringLiteral("simultaneity"), QStringLiteral("ticks"),
            QStringLiteral("lattice"), QStringLiteral("sees")};
}

// Every key is declared as Kind Any, so any check on its value is left to ReadLabState.
std::vector<lessons::StateKey> LabStateKeys()
{
    std::vector<lessons::StateKey> keys;
    for (const QString& name : StateKeyNames) {
        lessons::StateKey key;
        key.name = name;
        key.kind = lessons::StateKey::Kind::Any;
        keys.push_back(key);
    }
    return keys;
}

// Returns the state only when every key is valid and the scene solves with its view frame.
// Otherwise it returns nullopt, and `error` holds one message with a path, e.g. "rods[0].length:
// ...". `error` is not written on success.
std::optional<LabState> ReadLabState(const QJsonObject& object, QString& error)
{
    Reader r;
    LabState state;
    SceneDescription& scene = state.Scene;

    // units must be an object, but both length and time inside it are optional texts.
    const QJsonValue units = object.value(QStringLiteral("units"));
    if (!units.isUndefined()) {
        if (!units.isObject()) {
            error = QStringLiteral("units: must be {\"length\", \"time\"}");
            return std::nullopt;
        }
        if (!r.text(units.toObject(), QStringLiteral("length"), QStringLiteral("units."), scene.Unit.Length)
            || !r.text(units.toObject(), QStringLiteral("time"), QStringLiteral("units."), scene.Unit.Time)) {
            error = r.error;
            return std::nullopt;
        }
    }

    // span is optional. When it is given, it must hold both t and x as [min, max]. A span that is
    // not an object turns into an empty object, so the refusal names "span.t".
    const QJsonValue span = object.value(QStringLiteral("span"));
    if (!span.isUndefined()) {
        const QJsonObject s = span.toObject();
        for (const QString& axis : {QStringLiteral("t"), QStringLiteral("x")}) {
            const QJsonArray range = s.value(axis).toArray();
            const QString path = QStringLiteral("span.") + axis;
            if (!span.isObject() || range.size() != 2 || !range.at(0).isDouble() || !range.at(1).isDouble()) {
                error = path + QStringLiteral(": must be [min, max]");
                return std::nullopt;
            }
            const double low = range.at(0).toDouble();
            const double high = range.at(1).toDouble();
            // The bounds must be finite and strictly increasing: [0, 0] and [5, 1] are refused as
            // an empty span.
            if (!std::isfinite(low) || !std::isfinite(high) || !(low < high)) {
                error = path + QStringLiteral(": ") + QString::fromUtf8(RefusalText(Refusal::EmptySpan));
                return std::nullopt;
            }
            (axis == QLatin1String("t") ? scene.Area.TMin : scene.Area.XMin) = low;
            (axis == QLatin1String("t") ? scene.Area.TMax : scene.Area.XMax) = high;
        }
    }

    // Each event needs ct and x; its label is optional.
    QJsonArray list;
    if (!r.objects(object.value(QStringLiteral("events")), QStringLiteral("events"), list)) {
        error = r.error;
        return std::nullopt;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString path = Reader::Item(QStringLiteral("events"), i) + QLatin1Char('.');
        EventDescription e;
        const QJsonObject o = list.at(i).toObject();
        if (!r.text(o, QStringLiteral("label"), path, e.Label) || !r.number(o, QStringLiteral("ct"), path, e.At.Ct, true)
            || !r.number(o, QStringLiteral("x"), path, e.At.X, true)) {
            error = r.error;
            return std::nullopt;
        }
        scene.Events.push_back(e);
    }

    // objects() leaves the list untouched when a key is absent. Without this reset, a missing
    // "bodies" key would read the events again as bodies.
    list = {};
    if (!r.objects(object.value(QStringLiteral("bodies")), QStringLiteral("bodies"), list)) {
        error = r.error;
        return std::nullopt;
    }
    // Labels are kept in body order, so a signal's "body" can name a body by its label or by its
    // index.
    std::vector<std::string> bodyLabels;
    for (qsizetype i = 0; i < list.size(); ++i) {
        BodyDescription b;
        if (!r.body(list.at(i).toObject(), Reader::Item(QStringLiteral("bodies"), i) + QLatin1Char('.'), b)) {
            error = r.error;
            return std::nullopt;
        }
        bodyLabels.push_back(b.Label);
        scene.Bodies.push_back(b);
    }

    // Each rod needs its start event, and a length that is positive when given. Its beta is
    // checked as a velocity.
    list = {};
    if (!r.objects(object.value(QStringLiteral("rods")), QStringLiteral("rods"), list)) {
        error = r.error;
        return std::nullopt;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString path = Reader::Item(QStringLiteral("rods"), i) + QLatin1Char('.');
        const QJsonObject o = list.at(i).toObject();
        RodDescription rod;
        if (!r.text(o, QStringLiteral("label"), path, rod.Label) || !r.event(o, QStringLiteral("start"), path, rod.Start)
            || !r.velocity(o, QStringLiteral("beta"), path, rod.Beta, false)
            || !r.positive(o, QStringLiteral("length"), path, rod.Length, Refusal::LengthNotPositive)) {
            error = r.error;
            return std::nullopt;
        }
        scene.Rods.push_back(rod);
    }

    // Signals are read after all bodies, so a reference can reach any body.
    list = {};
    if (!r.objects(object.value(QStringLiteral("signals")), QStringLiteral("signals"), list)) {
        error = r.error;
        return std::nullopt;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        SignalDescription s;
        if (!r.signal(list.at(i).toObject(), Reader::Item(QStringLiteral("signals"), i) + QLatin1Char('.'), bodyLabels,
                      s)) {
            error = r.error;
            return std::nullopt;
        }
        scene.Signals.push_back(s);
    }

    // The view is read against the scene as built so far, so a rod or body named in it must be
    // among those read above.
    if (!r.view(object.value(QStringLiteral("view")), scene, state.View)) {
        error = r.error;
        return std::nullopt;
    }
    const QJsonValue time = object.value(QStringLiteral("time"));
    if (!time.isUndefined()) {
        double t = 0;
        // The empty path makes the refusal read "time: ...". Time is set only when the key is
        // present.
        if (!r.number(object, QStringLiteral("time"), QString(), t, true)) {
            error = r.error;
            return std::nullopt;
        }
        state.Time = t;
    }
    const QJsonValue show = object.value(QStringLiteral("show"));
    if (!show.isUndefined()) {
        if (!show.isArray()) {
            error = QStringLiteral("show: must be a list of %1").arg(LabToggleNames().join(QStringLiteral(", ")));
            return std::nullopt;
        }
        // An entry that is not a string reads as empty text and is refused. Repeated names are
        // kept as given.
        for (const QJsonValue& v : show.toArray()) {
            if (!LabToggleNames().contains(v.toString())) {
                error = QStringLiteral("show: must be a list of %1").arg(LabToggleNames().join(QStringLiteral(", ")));
                return std::nullopt;
            }
            state.Show << v.toString();
        }
    }
    // Lessons written before the lattice could rest in the viewing frame
    // leave the key out: it rests in S.
    const QJsonValue latticeFrame = object.value(QStringLiteral("lattice_frame"));
    if (!latticeFrame.isUndefined()) {
        // The value is compared as JSON, so only the strings "S" and "view" pass, and any other
        // type is refused.
        if (latticeFrame != QJsonValue(QStringLiteral("S")) && latticeFrame != QJsonValue(QStringLiteral("view"))) {
            error = QStringLiteral("lattice_frame: must be \"S\" or \"view\"");
            return std::nullopt;
        }
        state.LatticeInView = latticeFrame.toString() == QLatin1String("view");
    }

    // What only the whole scene can tell: a signal from a body at a time it
    // does not exist, ticks too close together, a leg beyond the rapidity limit.
    const Checked<Scene> built = BuildScene(scene);
    // To point at the body behind a refusal, the refusal's label is matched against the bodies. If
    // several bodies share that label, the last one matched is named. For example, Object "ship"
    // on bodies[1] with Leg 2 gives "bodies[1].legs[2]: ...". An empty Object leaves "scene".
    if (!built.Value) {
        QString where = QStringLiteral("scene");
        for (std::size_t i = 0; i < scene.Bodies.size(); ++i)
            if (!built.Refused.Object.empty() && scene.Bodies[i].Label == built.Refused.Object) {
                where = Reader::Item(QStringLiteral("bodies"), qsizetype(i));
                if (built.Refused.Leg >= 0)
                    where += QStringLiteral(".legs[%1]").arg(built.Refused.Leg);
            }
        error = where + QStringLiteral(": ") + QString::fromUtf8(RefusalText(built.Refused.Reason));
        return std::nullopt;
    }
    // Any failure to resolve the view frame in the solved scene is reported as NotOnBody.
    if (!ResolveFrame(*built.Value, state.View).Value) {
        error = QStringLiteral("view.frame: ") + QString::fromUtf8(RefusalText(Refusal::NotOnBody));
        return std::nullopt;
    }
    return state;
}

// Writes every top-level key, including empty lists, the units and lattice_frame. A body's
// optional flags appear only when true, and each leg writes either tau or to_edge. The result
// reads back through ReadLabState to the same description, apart from labels in references, which
// are written as they are described below.
QJsonObject LabStateJson(const LabState& state)
{
    const SceneDescription& scene = state.Scene;
    QJsonObject out;
    out.insert(QStringLiteral("units"), QJsonObject{{QStringLiteral("length"), QString::fromStdString(scene.Unit.Length)},
                                                    {QStringLiteral("time"), QString::fromStdString(scene.Unit.Time)}});
    out.insert(QStringLiteral("span"), QJsonObject{{QStringLiteral("t"), Pair(scene.Area.TMin, scene.Area.TMax)},
                                                   {QStringLiteral("x"), Pair(scene.Area.XMin, scene.Area.XMax)}});
    QJsonArray events;
    for (const EventDescription& e : scene.Events)
        events.append(QJsonObject{{QStringLiteral("label"), QString::fromStdString(e.Label)},
                                  {QStringLiteral("ct"), e.At.Ct},
                                  {QStringLiteral("x"), e.At.X}});
    out.insert(QStringLiteral("events"), events);
    QJsonArray bodies;
    for (const BodyDescription& b : scene.Bodies) {
        QJsonObject o{{QStringLiteral("label"), QString::fromStdString(b.Label)},
                      {QStringLiteral("colour"), QString::fromStdString(b.Colour)},
                      {QStringLiteral("start"), EventJson(b.Start)},
                      {QStringLiteral("beta"), b.Beta},
                      {QStringLiteral("tick"), b.Tick}};
        if (b.ExistsBeforeStart)
            o.insert(QStringLiteral("before_start"), true);
        if (b.Mirror)
            o.insert(QStringLiteral("mirror"), true);
        if (b.Absorber)
            o.insert(QStringLiteral("absorber"), true);
        // directions are written only for the sides that are set, so the list is non-empty
        // whenever the description allows the state to be read.
        if (b.Flash) {
            QJsonArray directions;
            if (b.Flash->TowardsPositiveX)
                directions.append(1);
            if (b.Flash->TowardsNegativeX)
                directions.append(-1);
            o.insert(QStringLiteral("flash"), QJsonObject{{QStringLiteral("every"), b.Flash->Every},
                                                          {QStringLiteral("directions"), directions}});
        }
        QJsonArray legs;
        for (const LegDescription& l : b.Legs) {
            QJsonObject leg;
            // A leg's beta is written only when the leg changes velocity. alpha is always written,
            // even when it is 0.
            if (l.TurnBeta)
                leg.insert(QStringLiteral("beta"), *l.TurnBeta);
            leg.insert(QStringLiteral("alpha"), l.Acceleration);
            if (l.ProperDuration)
                leg.insert(QStringLiteral("tau"), *l.ProperDuration);
            else
                leg.insert(QStringLiteral("to_edge"), true);
            legs.append(leg);
        }
        o.insert(QStringLiteral("legs"), legs);
        bodies.append(o);
    }
    out.insert(QStringLiteral("bodies"), bodies);
    QJsonArray rods;
    for (const RodDescription& r : scene.Rods)
        rods.append(QJsonObject{{QStringLiteral("label"), QString::fromStdString(r.Label)},
                                {QStringLiteral("start"), EventJson(r.Start)},
                                {QStringLiteral("beta"), r.Beta},
                                {QStringLiteral("length"), r.Length}});
    out.insert(QStringLiteral("rods"), rods);
    QJsonArray signals_;
    for (const SignalDescription& s : scene.Signals) {
        // A signal from a body is written with the body's label when the index lies within the
        // bodies, and otherwise with its fixed event. When labels repeat, reading the state back
        // resolves to the first body with that label.
        QJsonObject from = s.FromBody >= 0 && std::size_t(s.FromBody) < scene.Bodies.size()
                               ? QJsonObject{{QStringLiteral("body"), QString::fromStdString(scene.Bodies[std::size_t(s.FromBody)].Label)},
                                             {QStringLiteral("tau"), s.FromProperTime}}
                               : EventJson(s.From);
        signals_.append(QJsonObject{{QStringLiteral("from"), from},
                                    {QStringLiteral("direction"), s.Direction == LightDirection::PositiveX ? 1 : -1}});
    }
    out.insert(QStringLiteral("signals"), signals_);
    // The frame defaults to "S". Rod and body frames are written by index, which the reader
    // accepts as well as labels.
    QJsonValue frame = QStringLiteral("S");
    switch (state.View.Kind) {
    case FrameKind::S:
        break;
    case FrameKind::Moving:
        frame = QJsonObject{{QStringLiteral("beta"), state.View.Beta}};
        break;
    case FrameKind::RodRest:
        frame = QJsonObject{{QStringLiteral("rod"), state.View.Index}};
        break;
    case FrameKind::BodyRest:
        frame = QJsonObject{{QStringLiteral("body"), state.View.Index}, {QStringLiteral("tau"), state.View.ProperTime}};
        break;
    }
    out.insert(QStringLiteral("view"), QJsonObject{{QStringLiteral("frame"), frame}});
    // Time is written only when the state holds one, so a missing time stays missing when read
    // back.
    if (state.Time)
        out.insert(QStringLiteral("time"), *state.Time);
    out.insert(QStringLiteral("show"), QJsonArray::fromStringList(state.Show));
    out.insert(QStringLiteral("lattice_frame"), state.LatticeInView ? QStringLiteral("view") : QStringLiteral("S"));
    return out;
}

}  // namespace aurivel::spacetime
