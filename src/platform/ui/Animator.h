#pragma once
// Plays an AnimatorController on its object: holds the current state and the parameters, moves
// the state's time on game time (or real time, so it keeps moving while the game is paused),
// applies the state's tracks, reports the events it passes and takes transitions.
// Enabling the animator starts it afresh: default state, time 0, parameters cleared.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/LookupMemo.h"
#include "platform/ui/AnimatorController.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class Animator : public ComponentOf<Animator> {
public:
    std::shared_ptr<const AnimatorController> controller;
    bool useUnscaledTime = false;
    float speed = 1;
    // Called with the name of every state event the animation passes.
    UiEvent<const std::string&> onEvent;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to the state at a fraction of its duration and applies it at once.
    void Play(std::string_view state, float normalizedTime = 0);
    // "" without a controller.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    float StateTime() const { return time; }
    // The state's time over its duration (past 1 for a looping state that went round).
    float NormalizedTime() const;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Update() override;

private:
    // What a track moves on its target object.
    struct Driven {
        GameObject* object = nullptr;
        RectTransform* rect = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        Image* image = nullptr;
    };
    // Per track of one state of one controller (held, so that it stays that controller). The
    // state is as wide as a pointer, leaving the memo no padding.
    struct DrivenState {
        std::shared_ptr<const AnimatorController> controller;
        int64_t state = -1;
        std::vector<Driven> tracks;

        static constexpr bool PaddingFree() {
            return sizeof(DrivenState) == sizeof(controller) + sizeof(state) + sizeof(tracks) &&
                   PADDING_FREE<decltype(controller)> && PADDING_FREE<decltype(tracks)>;
        }
    };
    static Driven FindDriven(GameObject& target, AnimatedProperty property);
    static void ApplyValue(const Driven& driven, AnimatedProperty property, const std::array<float, 4>& v);

    const AnimatorState* State() const;
    void Enter(int stateIndex, float atTime);
    void Advance(float deltaTime);
    // Reports the events after `eventsAfter` up to the time given.
    void FireEvents(float upTo);
    bool Transition();
    bool Holds(const AnimatorTransition& transition) const;
    void Apply() const;
    bool Knows(std::string_view name, ParameterKind kind) const;

    int state = -1;
    float time = 0;       // within the current loop
    float played = 0;     // since the state was entered
    float eventsAfter = -1;
    std::map<std::string, bool, std::less<>> bools;
    std::set<std::string, std::less<>> triggers;
    mutable LookupMemo<DrivenState> driven;
};

}  // namespace engine
