#pragma once
// Keeps at most one of its toggles on (exactly one unless `allowSwitchOff`): turning one on
// turns the others off.
#include <vector>

#include "platform/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public ComponentOf<ToggleGroup> {
public:
    ToggleGroup() = default;
    // Toggles join the group when they are enabled, so a copy starts with none.
    ToggleGroup(const ToggleGroup& other) : ComponentOf(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    void Describe(Fields& f) override;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

    // Without `allowSwitchOff`, the first toggle is turned on when none is, and only the first
    // of several stays on.
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles;  // enabled members, in the order they joined
};

}  // namespace engine
