#pragma once
// The map's dotted trail from level to level: segment i runs from map point i to point i + 1,
// its dots SPACING apart with a little random offset. Earlier segments show whole; the one that
// ends at the current level marches one dot per `rate` seconds the first time it is shown in
// a run on this slot, then the flag-shaped play button lands on the level. On a finished
// campaign everything shows at once and the flag goes to the chosen level.
//
// Positions are map units: MAP_UNIT canvas units each.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine

class MapTrail : public engine::ComponentOf<MapTrail> {
public:
    static constexpr float MAP_UNIT = 100;
    static constexpr float SPACING = 0.4f;
    static constexpr float RANDOMNESS = 0.03f;
    static constexpr float FINISHED_FLAG_RATE = 0.3f;
    static constexpr const char* MARCH_SOUND = "FootstepGrass";
    static constexpr const char* ARRIVAL_SOUND = "Upgrade";
    static MapTrail* instance;

    engine::GameObject* firstDot = nullptr;
    float rate = 0.35f;
    engine::GameObject* playButton = nullptr;
    engine::GameObject* mapPoints = nullptr;
    std::vector<engine::Vec3> campaignPoints;
    std::vector<std::vector<engine::GameObject*>> trail;
    bool shouldSkip = false;
    double lastDotTime = 0;
    bool hasMarched = false;
    bool isMarching = false;
    bool isPlayButtonMovingInCampaignFinishedMode = false;

    // The last segment known to be fully shown (-1: none), kept per run and slot by the record.
    static int levelDisplayedTo();
    static void SetLevelDisplayedTo(int segment);
    static void Reset();
    // How many dots a segment of this length gets: its length over SPACING, rounded half to
    // even; 0 for points closer than about SPACING / 2 (no division by a zero step).
    static int DotCount(float length);

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void PlayButton();
    void UpdateFlagWhenCampaignFinished(float rate);

private:
    void BuildSegment(int i);
    void RevealDots();
    void ShowPlayButton();
    void ReadDevelopmentKeys();
    void Arrive();
    engine::RectTransform& Rect(engine::GameObject& object) const;
    engine::Vec3 Position(engine::GameObject& object) const;
    void Place(engine::GameObject& object, engine::Vec3 position) const;
};
