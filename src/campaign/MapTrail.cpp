/*
 * Lays out hidden dots between neighbouring map points, then reveals them as far as the current
 * level. Start reads the points and builds the segments; each Update moves the flag of a finished
 * campaign, reads the keys, reveals dots when their time has come and then decides on the play
 * button. The record of the last fully shown segment links these steps: RevealDots writes it, and
 * ShowPlayButton lets the flag land only when it has reached the segment before the current level.
 */
#include "campaign/MapTrail.h"

#include <algorithm>
#include <cmath>

#include "app/core/DevMode.h"
#include "app/core/LoadingScreen.h"
#include "app/core/SoundManager.h"
#include "battle/Game.h"
#include "campaign/core/CampaignData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"

MapTrail* MapTrail::instance = nullptr;

namespace {
constexpr float NO_LENGTH = 0.00001f;

// The dots' scatter is the map's own: drawn from the game's sequence it would shift every
// battle played after the map.
engine::Vec2 RandomInsideUnitCircle() {
    // Being static, the seed is taken once, at the first dot placed in the run.
    static uint64_t scatter = engine::Random::State() ^ 0x5CA77E5ULL;
    const engine::Random::SideStream own(scatter);
    return engine::Random::InsideUnitCircle();
}

float Distance(engine::Vec3 a, engine::Vec3 b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

void Sound(const char* name) { SoundManager::PlayRandomSound(name, {}, 1, false, 128, SoundManager::MIXER_GROUP::UI); }
}  // namespace

// The record holds a level and the trail counts segments from 0: a shown level of 3 means segment
// 2, which ends at map point 3.
int MapTrail::levelDisplayedTo() { return CampaignData::mapTrailShownLevel - 1; }

void MapTrail::SetLevelDisplayedTo(int segment) { CampaignData::mapTrailShownLevel = segment + 1; }

void MapTrail::Reset() { SetLevelDisplayedTo(-1); }

int MapTrail::DotCount(float length) {
    const double e = std::nearbyint(static_cast<double>(length) / SPACING);  // the default rounding: half to even
    return e <= 0 ? 0 : static_cast<int>(e);
}

void MapTrail::Describe(engine::Fields& f) {
    f.reference("firstDot", firstDot);
    f.number("rate", rate, {0.01f, 10});
    f.reference("playButton", playButton);
    f.reference("mapPoints", mapPoints);
}

void MapTrail::Awake() { instance = this; }

void MapTrail::OnDestroy() {
    // The check keeps an old trail from clearing the pointer when a newer one has already taken it
    // over.
    if (instance == this) instance = nullptr;
}

engine::RectTransform& MapTrail::Rect(engine::GameObject& object) const { return *object.GetComponent<engine::RectTransform>(); }

// Divides canvas units by MAP_UNIT, so an anchor at 250 is 2.5 map units; Place is the inverse.
engine::Vec3 MapTrail::Position(engine::GameObject& object) const {
    const engine::Vec2 at = Rect(object).anchoredPosition;
    return {at.x / MAP_UNIT, at.y / MAP_UNIT, 0};
}

void MapTrail::Place(engine::GameObject& object, engine::Vec3 position) const {
    Rect(object).anchoredPosition = {position.x * MAP_UNIT, position.y * MAP_UNIT};
}

void MapTrail::Start() {
    CampaignData::Load();
    campaignPoints.clear();
    if (mapPoints)
        for (int i = 0; i < mapPoints->transform().childCount(); ++i)
            campaignPoints.push_back(Position(mapPoints->transform().GetChild(i).gameObject()));
    // Each pair of neighbours makes a segment, so 13 points give 12; fewer than two points give
    // none.
    for (int i = 0; i + 1 < static_cast<int>(campaignPoints.size()); ++i) BuildSegment(i);
    if (firstDot) firstDot->SetActive(false);
    if (playButton) playButton->SetActive(false);
    // Puts the last dot further back than one rate, so the first Update does not wait.
    lastDotTime = engine::Time::time() - rate - 1;  // the first frame shows what is already won
    if (CampaignData::isCampaignFinished) isPlayButtonMovingInCampaignFinishedMode = true;
    else isMarching = CampaignData::level != levelDisplayedTo() + 1;
    // A rate of 1 takes the flag all the way in one step, and since the moving flag was set just
    // above, it lands at once.
    UpdateFlagWhenCampaignFinished(1);
}

void MapTrail::BuildSegment(int i) {
    // The segment is added before any early return, so that trail[i] stays segment i even when it
    // has no dots.
    trail.emplace_back();
    if (!firstDot) return;
    const engine::Vec3 from = campaignPoints[i], to = campaignPoints[i + 1];
    const float length = Distance(from, to);
    const int count = DotCount(length);
    if (count == 0 || length <= NO_LENGTH) return;
    const float step = length / static_cast<float>(count);
    const engine::Vec3 u{(to.x - from.x) / length, (to.y - from.y) / length, (to.z - from.z) / length};
    engine::GameObject* parent = &firstDot->transform().parent()->gameObject();
    for (int k = 0; k < count; ++k) {
        engine::GameObject& dot = engine::Engine::Current().world().Instantiate(*firstDot, parent);
        dot.SetActive(false);
        // Dots sit in the middle of equal steps, which keeps them off both end points. A length of
        // 1.5 gives 4 dots with a step of 0.375, the first at 0.1875 and the last at 1.3125.
        const float along = step / 2 + step * static_cast<float>(k);
        const engine::Vec2 offset = RandomInsideUnitCircle();
        Place(dot, {from.x + u.x * along + offset.x * RANDOMNESS, from.y + u.y * along + offset.y * RANDOMNESS, 0});
        trail.back().push_back(&dot);
    }
}

void MapTrail::Update() {
    UpdateFlagWhenCampaignFinished(FINISHED_FLAG_RATE);
    ReadDevelopmentKeys();
    // A finished campaign or a skip does not wait between dots.
    const bool waiting = !CampaignData::isCampaignFinished && !shouldSkip &&
                         engine::Time::time() - lastDotTime <= rate;
    if (!waiting) RevealDots();
    ShowPlayButton();
}

void MapTrail::ReadDevelopmentKeys() {
    const engine::Input& input = engine::Engine::Current().input();
    // Skipping works for every player; the keys below need development mode.
    if (input.GetKeyDown(engine::Key::SPACE)) shouldSkip = true;
    if (!DevMode::IsOn()) return;
    if (input.GetKeyDown(engine::Key::R)) {
        CampaignData::Reset();
        SetLevelDisplayedTo(0);
        engine::Engine::Current().scenes().LoadAsync("Map");
    } else if (input.GetKeyDown(engine::Key::N)) {
        CampaignData::NextLevel();
        // Lets the newly reached segment march, where going back a level skips the march.
        shouldSkip = false;
    } else if (input.GetKeyDown(engine::Key::P)) {
        CampaignData::PreviousLevel();
        shouldSkip = true;
    }
}

void MapTrail::RevealDots() {
    // Level 3 covers segments 0 to 2. The minimum keeps a level beyond the last point inside the
    // trail, and level 0 gives -1, so nothing is revealed.
    const int last = std::min(CampaignData::level, static_cast<int>(trail.size())) - 1;
    for (int i = 0; i <= last; ++i) {
        bool revealed = false;
        for (engine::GameObject* dot : trail[i]) {
            if (dot->activeSelf()) continue;
            dot->SetActive(true);
            revealed = true;
            lastDotTime = engine::Time::time();
            // Only the segment that ends at the current level, and only while unrecorded, stops
            // after one dot. Earlier segments run on through all their dots in a single call.
            if (!CampaignData::isCampaignFinished && !shouldSkip && i == CampaignData::level - 1 &&
                levelDisplayedTo() != CampaignData::level - 1) {
                hasMarched = true;
                Sound(MARCH_SOUND);
                return;
            }
        }
        // A segment is recorded on the pass that finds nothing left to reveal, so after the last
        // marching dot one more rate passes before the flag lands.
        if (!revealed) SetLevelDisplayedTo(i);
    }
}

void MapTrail::ShowPlayButton() {
    if (!playButton) return;
    if (CampaignData::isCampaignFinished) {
        hasMarched = true;
        playButton->SetActive(true);
        return;
    }
    if (levelDisplayedTo() != CampaignData::level - 1) {
        playButton->SetActive(false);
        return;
    }
    if (playButton->activeSelf()) return;
    playButton->SetActive(true);
    const int point = std::clamp(CampaignData::level, 0, static_cast<int>(campaignPoints.size()) - 1);
    if (!campaignPoints.empty()) Place(*playButton, campaignPoints[point]);
    // The landing plays only after a march in this visit; on a return to a level already shown,
    // the flag is simply put in place.
    if (hasMarched) {
        isMarching = false;
        Arrive();
        hasMarched = false;
    }
}

void MapTrail::Arrive() {
    if (auto* animator = playButton->GetComponent<engine::Animator>()) animator->SetTrigger("FlagArrived");
    Sound(ARRIVAL_SOUND);
}

void MapTrail::UpdateFlagWhenCampaignFinished(float flagRate) {
    if (!CampaignData::isCampaignFinished || !playButton || campaignPoints.empty()) return;
    const int point = std::clamp(CampaignData::finishedCampaignLevelSelected, 0, static_cast<int>(campaignPoints.size()) - 1);
    const engine::Vec3 target = campaignPoints[point];
    const engine::Vec3 at = Position(*playButton);
    const float t = std::clamp(flagRate, 0.0f, 1.0f);
    const engine::Vec3 moved{at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t, 0};
    Place(*playButton, moved);
    const float left = Distance(moved, target);
    if (left > 0.1f) {
        // The two limits make each trip land once: beyond 0.1 the flag counts as moving, and below
        // 0.01 it lands and the mark is cleared, so resting on the level does not repeat the
        // sound.
        isPlayButtonMovingInCampaignFinishedMode = true;
    } else if (isPlayButtonMovingInCampaignFinishedMode && left < 0.01f) {
        playButton->SetActive(true);
        Arrive();
        isPlayButtonMovingInCampaignFinishedMode = false;
    }
}

void MapTrail::PlayButton() {
    // On a finished campaign the chosen level is held between 1 and LEVEL_COUNT. The name must be
    // stored before the game scene is opened.
    const int level = CampaignData::isCampaignFinished
                          ? std::clamp(CampaignData::finishedCampaignLevelSelected, 1, CampaignData::LEVEL_COUNT)
                          : CampaignData::level;
    Game::levelToLoad = CampaignData::LevelName(level);
    LoadingScreen::Open(*this, "Game", true);
}
