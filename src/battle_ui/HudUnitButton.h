#pragma once
// One build button: the kind's cost, how many of it wait in the friendly build queue, a ring
// that empties while the head of the queue is of this kind, and a cancel button that takes the
// last one queued back.
#include "battle/UnitType.h"
#include "platform/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class HudUnitButton : public engine::ComponentOf<HudUnitButton> {
public:
    engine::Image* buildTimer = nullptr;
    engine::Text* queueCount = nullptr;
    // The badge the count sits on; shown and hidden with it.
    engine::GameObject* queueBadge = nullptr;
    engine::Button* cancelButton = nullptr;
    UnitType unitType = UnitType::MINER;
    engine::Text* cost = nullptr;
    bool hasLoadedUnitTypeBuildTime = false;
    int numToShow = 0;

    void Describe(engine::Fields& f) override;
    void Update() override;

    void CancelButton();
    // The cost shown, in gold.
    void SetCost(int gold);

private:
    void ShowQueue(bool shown);
    bool IsQueueShown() const;
    float RingFill() const;

    bool isUnavailable = false;
    int shownCost = 0;
};
