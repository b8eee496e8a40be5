#pragma once
// Gems given with a flourish: pictures burst out over the screen, drift, and are sucked into
// the object tagged "gemsLandingPad"; each that lands raises the shown balance
// (ShopData::gemsToDisplay) by its share, and when the last lands the shown balance is the
// balance and the text tagged "gemsText", if any, shows the end value. Runs on real time, so
// it plays over a paused game. A huge reward flies as at most MAX_GEM_PICTURES pictures, each
// carrying more: the value always arrives whole.
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Text;
}

class GemRewardEffect : public engine::ComponentOf<GemRewardEffect> {
public:
    static constexpr float GEMS_PER_SECOND = 30;
    static constexpr int MAX_GEM_PICTURES = 450;  // the count 24000 gems fly as
    static constexpr const char* LANDING_PAD_TAG = "gemsLandingPad";
    static constexpr const char* GEMS_TEXT_TAG = "gemsText";
    static constexpr float GEM_SIZE = 40;

    engine::Text* gemsText = nullptr;
    int startGems = 0;
    int endGems = 0;
    int totalGemsBeforeEffect = 0;
    int gemsAvatarsToCreate = 0;
    int gemsAvatarsToCollect = 0;
    int gemsAvatarsArrived = 0;
    float gemIncrementPerGem = 1;
    float gemsPerSecond = GEMS_PER_SECOND;
    double lastGemCreated = 0;
    // In the effect's own space, as its pictures move.
    engine::Vec2 gemsLandingPad;
    std::optional<engine::Vec2> gemsOrigin;
    bool soundPlayed = false;

    // How many pictures a reward of that many gems flies as: one a gem up to 99, then a
    // launch of d / 24000 × 14 + 1 seconds at 30 a second, never more than the cap.
    static int PicturesFor(long long gems);

    // The effect's object must fill its canvas. `origin`: where the gems come from, in the
    // effect's own space.
    void Init(int fromGems, int toGems, std::optional<engine::Vec2> origin);
    void GemArrived();
    bool IsFinished() const { return gemsAvatarsArrived >= gemsAvatarsToCollect; }
    void Update() override;

private:
    void LaunchGem();
    void Finish();
    void FindTargets();
};
