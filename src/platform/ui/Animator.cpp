/*
 * Runs a state machine of animated states on a game object. An update moves the current state's
 * time on, reports the events passed, writes the sampled track values to the target's components
 * and then tries the transitions. Enabling, a jump from code and a transition all enter a state by
 * the same path, which resets the clocks and applies the pose at once. Event handlers run in the
 * middle of an update and may change the state, so the code compares the state index after calling
 * them before it goes on.
 */
#include "platform/ui/Animator.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// A parameter of the wrong kind counts as missing, and without a controller every name does. The
// setters drop the call after the logged error.
bool Animator::Knows(std::string_view name, ParameterKind kind) const {
    if (controller && controller->HasParameter(name, kind)) return true;
    Log::Write("[ERROR][UI] Animator on " + gameObject().name + " has no " +
               (kind == ParameterKind::BOOL ? "bool" : "trigger") + " parameter \"" + std::string(name) + "\"");
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!Knows(name, ParameterKind::BOOL)) return;
    if (auto it = bools.find(name); it != bools.end()) it->second = value;
    else bools.emplace(std::string(name), value);
}

// A bool that was never set reads as false, so a condition wanting false holds from the start.
bool Animator::GetBool(std::string_view name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

// A trigger stays set until a transition that names it is taken, ResetTrigger removes it or the
// animator is enabled again. Setting it twice counts once.
void Animator::SetTrigger(std::string_view name) {
    if (Knows(name, ParameterKind::TRIGGER)) triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers.find(name); it != triggers.end()) triggers.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers.find(name) != triggers.end(); }

// Null also covers the index -1 and an index beyond the states of a controller assigned later.
const AnimatorState* Animator::State() const {
    if (!controller || state < 0 || state >= static_cast<int>(controller->states.size())) return nullptr;
    return &controller->states[static_cast<size_t>(state)];
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    const AnimatorState* current = State();
    return current ? current->name : none;
}

float Animator::NormalizedTime() const {
    const AnimatorState* current = State();
    // A state without length counts as finished, so an exit time up to 1 holds at once. `played`
    // is not wrapped: 3 seconds in a 2-second state give 1.5, looping or not.
    if (!current || current->duration <= 0) return 1;
    return played / current->duration;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const int index = controller ? controller->FindState(name) : -1;
    if (index < 0) {
        Log::Write("[ERROR][UI] Animator on " + gameObject().name + " has no state \"" + std::string(name) + "\"");
        return;
    }
    Enter(index, mathf::Clamp01(normalizedTime) * controller->states[static_cast<size_t>(index)].duration);
}

// Entering part-way skips the events up to and including `atTime`: at 0.5 the bound is 0.5, while
// at 0 it is -1, which lets an event at 0 through.
void Animator::Enter(int stateIndex, float atTime) {
    state = stateIndex;
    time = atTime;
    played = atTime;
    // Events placed at the very start belong to a state entered there.
    eventsAfter = atTime > 0 ? atTime : -1;
    Apply();
}

void Animator::OnEnable() {
    bools.clear();
    triggers.clear();
    // Without a controller the index stays -1 and Update returns early.
    state = -1;
    if (controller) Enter(controller->DefaultStateIndex(), 0);
}

void Animator::Update() {
    if (!State()) return;
    const float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    Advance(dt);
    // An event may have switched the animator off or moved it elsewhere.
    if (IsActiveAndEnabled() && State()) Transition();
}

// In a looping 1-second state at 0.9, a step of 0.3 reports the events after 0.9 up to 1, wraps to
// 0.2, reports those from 0 to 0.2 and applies the pose there. A state that does not loop stops at
// its duration while `played` runs on.
void Animator::Advance(float dt) {
    const AnimatorState& current = *State();
    const int entered = state;
    played += dt;
    float next = time + dt;
    if (current.loop && current.duration > 0) {
        // Each pass over the end reports the rest of that loop's events.
        while (next >= current.duration) {
            FireEvents(current.duration);
            // Enter has already set the new state's time; going on would overwrite it with the old
            // state's.
            if (state != entered) return;
            next -= current.duration;
            eventsAfter = -1;
        }
    } else {
        next = std::min(next, current.duration);
    }
    time = next;
    FireEvents(time);
    if (state == entered) Apply();
}

void Animator::FireEvents(float upTo) {
    const AnimatorState* current = State();
    const int entered = state;
    const float after = eventsAfter;
    // Moved on before any handler runs: a handler that calls Play sets this bound for the new
    // state, and a later write here would undo that.
    eventsAfter = upTo;
    for (const AnimationMarker& marker : current->events) {
        // The lower bound is excluded and the upper included, so an event exactly at the end of
        // one step is reported once and not again by the next.
        if (marker.time <= after || marker.time > upTo) continue;
        onEvent.Invoke(marker.name);
        if (state != entered || !IsActiveAndEnabled()) return;
    }
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (!t.from.empty() && t.from != State()->name) return false;
    // A transition to the current state from "any" would restart it every frame.
    if (t.from.empty() && t.to == State()->name && t.triggers.empty()) return false;
    for (const auto& [parameter, wanted] : t.conditions)
        if (GetBool(parameter) != wanted) return false;
    for (const std::string& trigger : t.triggers)
        if (!IsTriggerSet(trigger)) return false;
    // Without an exit time the transition may leave at any point of the state.
    return !t.exitTime || NormalizedTime() >= *t.exitTime;
}

bool Animator::Transition() {
    for (const AnimatorTransition& t : controller->transitions) {
        if (!Holds(t)) continue;
        // Only the triggers of the transition taken are used up; others stay set for later
        // updates. Returning after the first match keeps it to one transition per update.
        for (const std::string& trigger : t.triggers) ResetTrigger(trigger);
        Enter(controller->FindState(t.to), 0);
        return true;
    }
    return false;
}

// The object is recorded even when the component is missing, which tells a target without one
// apart from a track not looked up yet.
Animator::Driven Animator::FindDriven(GameObject& target, AnimatedProperty property) {
    Driven found{&target};
    switch (property) {
    case AnimatedProperty::ANCHORED_POSITION:
    case AnimatedProperty::SIZE: found.rect = target.GetComponent<RectTransform>(); break;
    case AnimatedProperty::ALPHA:
        found.group = target.GetComponent<CanvasGroup>();
        if (!found.group) found.graphic = target.GetComponent<Graphic>();
        break;
    case AnimatedProperty::COLOR: found.graphic = target.GetComponent<Graphic>(); break;
    case AnimatedProperty::FILL_AMOUNT: found.image = target.GetComponent<Image>(); break;
    case AnimatedProperty::SCALE:
    case AnimatedProperty::ROTATION: break;
    }
    return found;
}

void Animator::ApplyValue(const Driven& driven, AnimatedProperty property, const std::array<float, 4>& v) {
    Transform& transform = driven.object->transform();
    switch (property) {
    case AnimatedProperty::ANCHORED_POSITION:
        if (driven.rect) driven.rect->anchoredPosition = {v[0], v[1]};
        break;
    case AnimatedProperty::SIZE:
        if (driven.rect) driven.rect->sizeDelta = {v[0], v[1]};
        break;
    // Tracks carry only x and y, so z keeps its value.
    case AnimatedProperty::SCALE: transform.localScale = {v[0], v[1], transform.localScale.z}; break;
    case AnimatedProperty::ROTATION: transform.localRotation = v[0]; break;
    case AnimatedProperty::ALPHA:
        // A group fades the whole branch; without one the picture itself fades.
        if (driven.group) driven.group->alpha = v[0];
        else if (driven.graphic) driven.graphic->color.a = v[0];
        break;
    case AnimatedProperty::COLOR:
        if (driven.graphic) driven.graphic->color = {v[0], v[1], v[2], v[3]};
        break;
    case AnimatedProperty::FILL_AMOUNT:
        if (driven.image) driven.image->fillAmount = v[0];
        break;
    }
}

void Animator::Apply() const {
    const AnimatorState* current = State();
    if (!current) return;
    DrivenState& known = driven.Get([] { return DrivenState{}; });
    // Track slots belong to one state of one controller; a change of either starts them empty, as
    // the same index would mean another track.
    if (known.controller != controller || known.state != state)
        known = {controller, state, std::vector<Driven>(current->tracks.size())};
    for (size_t i = 0; i < current->tracks.size(); ++i) {
        const AnimationTrack& track = current->tracks[i];
        GameObject* target = track.target.empty() ? &gameObject() : gameObject().FindChild(track.target);
        if (!target) continue;
        Driven& moved = known.tracks[i];
        // The child is found by path on each call, but its components are looked up only when a
        // different object turns up there.
        if (moved.object != target) moved = FindDriven(*target, track.property);
        ApplyValue(moved, track.property, track.Sample(time));
    }
}

void Animator::Describe(Fields& f) {
    f.flag("unscaledTime", useUnscaledTime);
    f.number("speed", speed, {0, 100});
}

}  // namespace engine
