/*
 * Builds animator controllers for the HUD as plain data: keys form tracks, tracks form states, and
 * transitions join the states by a trigger, a bool or the end of a state. Small helpers make each
 * part, and each public builder fills one controller and returns it as a shared const object.
 * Nothing is played here; code such as Hud's shake methods drives the result by setting its
 * parameters.
 */
#include "battle_ui/HudAnimations.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using engine::AnimatedProperty;
using engine::AnimationKey;
using engine::AnimationTrack;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::Ease;

// A key holds four numbers whatever it animates: a single value such as alpha fills the first, a
// vector the first two, a colour all four.
AnimationKey Key(float time, float value, Ease ease = Ease::LINEAR) { return {time, {value, 0, 0, 0}, ease}; }

AnimationKey Key(float time, engine::Vec2 value, Ease ease = Ease::LINEAR) {
    return {time, {value.x, value.y, 0, 0}, ease};
}

AnimationKey Key(float time, engine::Color value, Ease ease = Ease::LINEAR) {
    return {time, {value.r, value.g, value.b, value.a}, ease};
}

AnimationTrack Track(std::string target, AnimatedProperty property, std::vector<AnimationKey> keys) {
    AnimationTrack track;
    track.target = std::move(target);
    track.property = property;
    track.keys = std::move(keys);
    return track;
}

// The state lasts as long as its longest track. In Shake the last keys lie at 0.34, 0.34 and 0.5,
// so it runs for 0.5.
AnimatorState State(std::string name, std::vector<AnimationTrack> tracks, bool loop = false) {
    AnimatorState state;
    state.name = std::move(name);
    state.loop = loop;
    state.tracks = std::move(tracks);
    for (const AnimationTrack& track : state.tracks) state.duration = std::max(state.duration, track.EndTime());
    return state;
}

AnimatorTransition When(std::string from, std::string to, std::string parameter, bool value) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = {{std::move(parameter), value}};
    return t;
}

// Leaves the source state unset, where When and AtEnd both name one.
AnimatorTransition OnTrigger(std::string to, std::string trigger) {
    AnimatorTransition t;
    t.to = std::move(to);
    t.triggers = {std::move(trigger)};
    return t;
}

// Has no condition or trigger: an exit time of 1 means the state has played through once.
AnimatorTransition AtEnd(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.exitTime = 1;
    return t;
}

HudAnimations::Controller Done(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace

HudAnimations::Controller HudAnimations::CounterShake(const std::string& shaker, const std::string& value,
                                                      engine::Color valueColor) {
    AnimatorController c;
    c.parameters = {{NOT_ENOUGH, engine::ParameterKind::TRIGGER}};
    const engine::Color red{1, 0.36f, 0.28f, 1};
    // The position keys swing around (0, 0) and no rest position is passed in, so the shaker must
    // be an object that rests there. Idle has no tracks to put anything back, so the last keys
    // must be the resting look: offset 0, scale 1 and valueColor.
    c.states = {
        State("Idle", {}),
        State("Shake", {Track(shaker, AnimatedProperty::ANCHORED_POSITION,
                              {Key(0, engine::Vec2{0, 0}), Key(0.05f, engine::Vec2{10, 0}), Key(0.12f, engine::Vec2{-10, 0}),
                               Key(0.19f, engine::Vec2{7, 0}), Key(0.26f, engine::Vec2{-4, 0}),
                               Key(0.34f, engine::Vec2{0, 0})}),
                        Track(shaker, AnimatedProperty::SCALE,
                              {Key(0, engine::Vec2{1.12f, 1.12f}), Key(0.34f, engine::Vec2{1, 1}, Ease::OUT_QUAD)}),
                        Track(value, AnimatedProperty::COLOR, {Key(0, red), Key(0.2f, red), Key(0.5f, valueColor)})}),
    };
    c.defaultState = "Idle";
    c.transitions = {OnTrigger("Shake", NOT_ENOUGH), AtEnd("Shake", "Idle")};
    return Done(std::move(c));
}

HudAnimations::Controller HudAnimations::SlideInOut(engine::Vec2 restPosition, engine::Vec2 hiddenOffset) {
    AnimatorController c;
    c.parameters = {{IS_VISIBLE, engine::ParameterKind::BOOL}};
    // With a rest position of (0, 100) and an offset of (0, -300), the hidden panel sits at (0,
    // -200).
    const engine::Vec2 away = restPosition + hiddenOffset;
    c.states = {
        State("Hidden", {Track("", AnimatedProperty::ALPHA, {Key(0, 0.0f)}),
                         Track("", AnimatedProperty::ANCHORED_POSITION, {Key(0, away)})}),
        State("Showing", {Track("", AnimatedProperty::ALPHA, {Key(0, 0.0f), Key(0.22f, 1.0f)}),
                          Track("", AnimatedProperty::ANCHORED_POSITION,
                                {Key(0, away), Key(0.28f, restPosition, Ease::OUT_BACK)})}),
        State("Hiding", {Track("", AnimatedProperty::ALPHA, {Key(0, 1.0f), Key(0.18f, 0.0f)}),
                         Track("", AnimatedProperty::ANCHORED_POSITION,
                               {Key(0, restPosition), Key(0.18f, away, Ease::IN_QUAD)})}),
    };
    c.defaultState = "Hidden";
    // Showing has no end transition, so it holds its last keys until IS_VISIBLE turns false.
    // Hiding also listens for true, so a panel called back need not reach Hidden first.
    c.transitions = {When("Hidden", "Showing", IS_VISIBLE, true), When("Showing", "Hiding", IS_VISIBLE, false),
                     When("Hiding", "Showing", IS_VISIBLE, true), AtEnd("Hiding", "Hidden")};
    return Done(std::move(c));
}

HudAnimations::Controller HudAnimations::CardActivation(const std::string& marker) {
    AnimatorController c;
    c.parameters = {{IS_ACTIVATED, engine::ParameterKind::BOOL}};
    // Active loops, so its first and last keys agree, alpha 1 and scale 1 at both 0 and 0.9, and
    // it repeats without a jump.
    c.states = {
        State("Ready", {Track(marker, AnimatedProperty::ALPHA, {Key(0, 0.0f)})}),
        State("Active", {Track(marker, AnimatedProperty::ALPHA, {Key(0, 1.0f), Key(0.45f, 0.45f), Key(0.9f, 1.0f)}),
                         Track(marker, AnimatedProperty::SCALE,
                               {Key(0, engine::Vec2{1, 1}), Key(0.45f, engine::Vec2{1.06f, 1.06f}),
                                Key(0.9f, engine::Vec2{1, 1})})},
                  true),
    };
    c.defaultState = "Ready";
    c.transitions = {When("Ready", "Active", IS_ACTIVATED, true), When("Active", "Ready", IS_ACTIVATED, false)};
    return Done(std::move(c));
}

HudAnimations::Controller HudAnimations::Blink(const std::string& glow) {
    AnimatorController c;
    c.parameters = {{BLINK, engine::ParameterKind::TRIGGER}};
    std::vector<AnimationKey> flashes;
    // Each round adds a dark key and a bright one 0.12 later: 0 and 0.12, 0.3 and 0.42, 0.6 and
    // 0.72. The next round's dark key ends the fade, which therefore takes 0.18.
    for (int i = 0; i < 3; ++i) {
        const float t = 0.3f * static_cast<float>(i);
        flashes.push_back(Key(t, 0.0f));
        flashes.push_back(Key(t + 0.12f, 1.0f, Ease::OUT_QUAD));
    }
    // Closes the third flash; without it the track would end at 0.72 with the glow fully lit.
    flashes.push_back(Key(0.9f, 0.0f));
    c.states = {State("Idle", {Track(glow, AnimatedProperty::ALPHA, {Key(0, 0.0f)})}),
                State("Blink", {Track(glow, AnimatedProperty::ALPHA, std::move(flashes))})};
    c.defaultState = "Idle";
    c.transitions = {OnTrigger("Blink", BLINK), AtEnd("Blink", "Idle")};
    return Done(std::move(c));
}
