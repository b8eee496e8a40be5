#pragma once
// The animator controllers of the battle screen, made in code so the screen needs no content
// file: the counters' "NotEnough" shake, the item bar's "IsVisible" slide, an item card's
// "IsActivated" glow and the shop button's "Blink".
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/ui/AnimatorController.h"

class HudAnimations {
public:
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    static constexpr const char* NOT_ENOUGH = "NotEnough";
    static constexpr const char* IS_VISIBLE = "IsVisible";
    static constexpr const char* IS_ACTIVATED = "IsActivated";
    static constexpr const char* BLINK = "Blink";

    // Shakes the child `shaker` sideways and flashes its text `value` red, back to `valueColor`.
    static Controller CounterShake(const std::string& shaker, const std::string& value, engine::Color valueColor);
    // Fades the element in while sliding it from `hiddenOffset` to `restPosition`, and back out.
    static Controller SlideInOut(engine::Vec2 restPosition, engine::Vec2 hiddenOffset);
    // Pulses the child `marker` while the power is on; hides it otherwise.
    static Controller CardActivation(const std::string& marker);
    // Flashes the child `glow` three times.
    static Controller Blink(const std::string& glow);
};
