#pragma once
// The state machine an Animator plays: bool and trigger parameters, named states that animate
// properties of the animator's element and its children, and transitions between states.
// A transition leaves its `from` state (any state when empty) once every bool condition holds,
// every trigger it names is set (it then consumes them) and, with an exit time, the state has
// played that fraction of its duration. Transitions are tried in order; the first that holds
// is taken. Content format: content/formats/ui.md.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentReader.h"
#include "platform/ui/AnimationTrack.h"

namespace engine {

enum class ParameterKind { BOOL, TRIGGER };

struct AnimationMarker {
    float time = 0;
    std::string name;
};

struct AnimatorState {
    std::string name;
    float duration = 0;  // the last key's or marker's time when not set longer
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationMarker> events;  // named events the Animator reports as it passes them
};

struct AnimatorTransition {
    std::string from;  // "" = any state
    std::string to;
    std::vector<std::pair<std::string, bool>> conditions;  // bool parameter, wanted value
    std::vector<std::string> triggers;
    std::optional<float> exitTime;  // fraction of the state's duration
};

class AnimatorController {
public:
    std::map<std::string, ParameterKind, std::less<>> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty

    // Reads and checks a controller; errors name the reader's file and the field.
    static AnimatorController FromJson(const ContentReader& reader);

    // -1 when there is no such state.
    int FindState(std::string_view name) const;
    int DefaultStateIndex() const;
    bool HasParameter(std::string_view name, ParameterKind kind) const;

private:
    static AnimatorState ReadState(const ContentReader& reader);
    static AnimationTrack ReadTrack(const ContentReader& reader);
    static AnimationKey ReadKey(const ContentReader& reader, AnimatedProperty property);
    static AnimatorTransition ReadTransition(const ContentReader& reader);
    void Check(const ContentReader& reader) const;
};

}  // namespace engine
