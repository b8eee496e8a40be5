/*
 * Builds a state machine from content and refuses one whose parts do not fit together. States,
 * tracks and transitions are read first, each step checking what it can see by itself, such as
 * negative times and key order. References by name are checked last, once all states and
 * parameters are known. A failure is thrown as an error naming the field. The lookups by name then
 * serve both that check and the Animator while it plays.
 */
#include "platform/ui/AnimatorController.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

// Reserved in content for transitions that may leave from every state; in memory it becomes an
// empty `from`.
constexpr std::string_view ANY_STATE = "any";

constexpr std::pair<std::string_view, ParameterKind> PARAMETER_KINDS[] = {
    {"bool", ParameterKind::BOOL}, {"trigger", ParameterKind::TRIGGER}};

// The property's dimensions choose the content type: one number, a vector or a colour. Slots the
// property does not use are 0.
std::array<float, 4> ReadValue(const ContentReader& reader, AnimatedProperty property) {
    switch (AnimationTrack::Dimensions(property)) {
    case 1: return {reader.RequireFloat("value"), 0, 0, 0};
    case 2: {
        const Vec2 v = reader.RequireVec2("value");
        return {v.x, v.y, 0, 0};
    }
    default: {
        const Color c = reader.RequireColor("value");
        return {c.r, c.g, c.b, c.a};
    }
    }
}

}  // namespace

// The first match wins; Check refuses duplicate names, so in a controller read from content it is
// the only one.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// An empty name means the first state. A name that matches nothing gives -1, as does a controller
// without states, and Check turns both into errors.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    return defaultState.empty() ? 0 : FindState(defaultState);
}

bool AnimatorController::HasParameter(std::string_view name, ParameterKind kind) const {
    auto it = parameters.find(name);
    return it != parameters.end() && it->second == kind;
}

AnimatorController AnimatorController::FromJson(const ContentReader& reader) {
    AnimatorController controller;
    const ContentReader parameters = reader.Child("parameters");
    for (const std::string& name : parameters.Keys())
        controller.parameters.emplace(name, parameters.RequireEnum(name, PARAMETER_KINDS));
    for (const ContentReader& state : reader.RequireArray("states")) controller.states.push_back(ReadState(state));
    for (const ContentReader& transition : reader.Array("transitions"))
        controller.transitions.push_back(ReadTransition(transition));
    controller.defaultState = reader.String("defaultState", "");
    // Runs last because a transition may name any state, and the default state is needed too.
    controller.Check(reader);
    return controller;
}

AnimatorState AnimatorController::ReadState(const ContentReader& reader) {
    AnimatorState state;
    state.name = reader.RequireString("name");
    if (state.name == ANY_STATE) throw reader.Error("name", "\"any\" means every state and cannot name one");
    state.loop = reader.Bool("loop", false);
    for (const ContentReader& track : reader.Array("tracks")) state.tracks.push_back(ReadTrack(track));
    for (const ContentReader& event : reader.Array("events")) {
        const float time = event.RequireFloat("time");
        if (time < 0) throw event.Error("time", "must not be negative");
        state.events.push_back({time, event.RequireString("name")});
    }
    // The duration defaults to the latest key or event: keys ending at 1.2 and an event at 1.5
    // give 1.5. Content may set 2 to hold the last pose longer, but 1 is refused, since playback
    // would never reach the event at 1.5.
    float end = 0;
    for (const AnimationTrack& track : state.tracks) end = std::max(end, track.EndTime());
    for (const AnimationMarker& event : state.events) end = std::max(end, event.time);
    const float duration = reader.Float("duration", end);
    if (duration < end) throw reader.Error("duration", "is shorter than the state's last key or event");
    state.duration = duration;
    return state;
}

AnimationTrack AnimatorController::ReadTrack(const ContentReader& reader) {
    AnimationTrack track;
    track.target = reader.String("target", "");
    // Read before the keys, because it decides how each key's value is read.
    track.property = reader.RequireEnum("property", AnimationTrack::PROPERTY_NAMES);
    for (const ContentReader& key : reader.RequireArray("keys")) {
        AnimationKey read = ReadKey(key, track.property);
        // Equal times pass: two keys at the same time make the value jump there. Sample's binary
        // search relies on this order.
        if (!track.keys.empty() && read.time < track.keys.back().time)
            throw key.Error("time", "keys must be in time order");
        track.keys.push_back(read);
    }
    if (track.keys.empty()) throw reader.Error("keys", "a track needs at least one key");
    return track;
}

AnimationKey AnimatorController::ReadKey(const ContentReader& reader, AnimatedProperty property) {
    AnimationKey key;
    key.time = reader.RequireFloat("time");
    if (key.time < 0) throw reader.Error("time", "must not be negative");
    key.value = ReadValue(reader, property);
    key.ease = reader.Enum("ease", Easing::NAMES, Ease::LINEAR);
    return key;
}

AnimatorTransition AnimatorController::ReadTransition(const ContentReader& reader) {
    AnimatorTransition transition;
    const std::string from = reader.RequireString("from");
    // From here on an empty `from` stands for any state, which is what Check and the Animator test
    // for.
    transition.from = from == ANY_STATE ? "" : from;
    transition.to = reader.RequireString("to");
    const ContentReader when = reader.Child("when");
    for (const std::string& parameter : when.Keys()) transition.conditions.push_back({parameter, when.RequireBool(parameter)});
    if (reader.Has("trigger")) transition.triggers.push_back(reader.RequireString("trigger"));
    // There is no upper limit: 1.5 on a looping state means halfway through its second round. When
    // the field is absent the optional stays empty, which differs from 0 because Check counts 0 as
    // a reason to leave.
    if (reader.Has("exitTime")) {
        transition.exitTime = reader.RequireFloat("exitTime");
        if (*transition.exitTime < 0) throw reader.Error("exitTime", "must not be negative");
    }
    return transition;
}

// The reader here is the whole controller's, so each error spells out the path with its index,
// such as transitions[2].to.
void AnimatorController::Check(const ContentReader& reader) const {
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < states.size(); ++i)
        if (!names.insert(states[i].name).second)
            throw reader.Error("states[" + std::to_string(i) + "].name", "state \"" + states[i].name + "\" is listed twice");
    if (states.empty()) throw reader.Error("states", "a controller needs at least one state");
    // The list is known not to be empty here, so -1 can only mean an unknown name.
    if (DefaultStateIndex() < 0) throw reader.Error("defaultState", "unknown state \"" + defaultState + "\"");
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        const std::string at = "transitions[" + std::to_string(i) + "]";
        if (!t.from.empty() && FindState(t.from) < 0) throw reader.Error(at + ".from", "unknown state \"" + t.from + "\"");
        if (FindState(t.to) < 0) throw reader.Error(at + ".to", "unknown state \"" + t.to + "\"");
        // Conditions and triggers must match the parameter's kind as well as its name: a trigger
        // under "when" is refused, because the Animator keeps bools and triggers apart.
        for (const auto& [parameter, value] : t.conditions)
            if (!HasParameter(parameter, ParameterKind::BOOL))
                throw reader.Error(at + ".when." + parameter, "not a bool parameter");
        for (const std::string& trigger : t.triggers)
            if (!HasParameter(trigger, ParameterKind::TRIGGER))
                throw reader.Error(at + ".trigger", "\"" + trigger + "\" is not a trigger parameter");
        // With nothing to wait for, it would hold on the first try and cut its `from` state short.
        if (t.conditions.empty() && t.triggers.empty() && !t.exitTime)
            throw reader.Error(at, "a transition needs a condition, a trigger or an exit time");
    }
}

}  // namespace engine
