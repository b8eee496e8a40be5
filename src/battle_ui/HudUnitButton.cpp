/*
 * Polls the friendly team every frame and mirrors its gold and build queue on the button. Update
 * shows or hides the badge, ring and cancel button together through ShowQueue, and RingFill reads
 * the head of the queue. Nothing is pushed from the team, so a cancelled unit drops out of the
 * count at the next Update.
 */
#include "battle_ui/HudUnitButton.h"

#include "app/core/SoundManager.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle_ui/HudStyle.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Null while there is no Game or no friendly team yet, so callers check it.
Team* Friendly() { return Game::instance ? Game::instance->friendlyTeam : nullptr; }

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void HudUnitButton::Describe(engine::Fields& f) {
    f.reference("buildTimer", buildTimer);
    f.reference("queueCount", queueCount);
    f.reference("queueBadge", queueBadge);
    f.reference("cancelButton", cancelButton);
    f.reference("cost", cost);
}

void HudUnitButton::Update() {
    if (isUnavailable) return;
    // The unit's data is looked up once, on the first Update; a kind without data turns the
    // button's updates off for good.
    if (!hasLoadedUnitTypeBuildTime) {
        hasLoadedUnitTypeBuildTime = true;
        if (!Unit::GetUnitData(unitType)) {
            Show(queueBadge, false);
            Show(buildTimer ? &buildTimer->gameObject() : nullptr, false);
            isUnavailable = true;
            return;
        }
    }
    const Team* team = Friendly();
    if (!team) return;
    // Having exactly the cost is enough: 100 gold for a cost of 100 shows the light gold, 99 shows
    // red.
    if (cost) cost->color = team->gold >= shownCost ? HudStyle::GOLD_LIGHT : HudStyle::DANGER;
    auto queued = team->numberOfUnitsInBuildQueues.find(unitType);
    const int n = queued == team->numberOfUnitsInBuildQueues.end() ? 0 : queued->second;
    if (n > 0) {
        // The text is rewritten only when the number changes, while the ring below moves each
        // frame.
        if (n != numToShow) {
            numToShow = n;
            if (queueCount) queueCount->SetText(std::to_string(n));
        }
        if (buildTimer) buildTimer->fillAmount = RingFill();
        if (!IsQueueShown()) ShowQueue(true);
    } else if (IsQueueShown()) {
        ShowQueue(false);
    }
}

// The share of time left: 2 s remaining of 5 gives 0.4. The ring stays full while another kind is
// at the head, and a build time of zero or less never reaches the division.
float HudUnitButton::RingFill() const {
    const Team* team = Friendly();
    if (!team || team->buildQueue.empty()) return 1;
    const Team::UnitBuildQueue& head = team->buildQueue.front();
    if (head.type != unitType || head.buildTime <= 0) return 1;
    return head.timeRemaining / head.buildTime;
}

// The badge's own active flag is the record of whether the queue is shown; no separate flag has to
// be kept in step.
bool HudUnitButton::IsQueueShown() const { return queueBadge && queueBadge->activeSelf(); }

void HudUnitButton::ShowQueue(bool shown) {
    Show(queueBadge, shown);
    Show(buildTimer ? &buildTimer->gameObject() : nullptr, shown);
    Show(cancelButton ? &cancelButton->gameObject() : nullptr, shown);
}

void HudUnitButton::CancelButton() {
    if (Team* team = Friendly()) team->DeQueueUnit(unitType);
    SoundManager::PlayRandomSound("UnitBuild-Cancel", Game::CameraPosition(), 1, false, 1,
                                  SoundManager::MIXER_GROUP::UI);
}

void HudUnitButton::SetCost(int gold) {
    // Kept as a number for Update, which compares it with the team's gold.
    shownCost = gold;
    if (cost) cost->SetText(std::to_string(gold));
}
