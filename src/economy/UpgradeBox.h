#pragma once
// The look of an upgrade's button once the upgrade is full: what shows its price goes, what
// says "full" comes, and those with an animator play "FullyUpgraded" unless told to skip it
// (the screen opening on an upgrade that was full already).
#include <vector>

#include "platform/Component.h"

namespace engine {
class GameObject;
}

class UpgradeBox : public engine::ComponentOf<UpgradeBox> {
public:
    static constexpr const char* FULLY_UPGRADED_TRIGGER = "FullyUpgraded";

    std::vector<engine::GameObject*> disableOnceUpgraded;
    std::vector<engine::GameObject*> enableOnceUpgraded;

    void Describe(engine::Fields& f) override;
    void SetUpgraded(bool skipAnimation);
    // Back to the price (a campaign started again).
    void ShowPrice();
};
