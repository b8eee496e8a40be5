/*
 * Runs the finale as a battle, a timed statue collapse and a scripted ending. UpdateWinCondition
 * opens the later stages: the dead statue starts BreakStatue, whose animation events lead through
 * delayed routines to SpawnGiant, and the dead boss leads to EndSequenceBegin. The ending is a
 * chain of methods: FixedUpdate calls the one held in state, and GoTo switches it and restarts the
 * clock read by InState. endSequenceAudio runs through all these steps and lets each spoken line
 * follow only the one before it.
 */
#include "campaign/GiantBossLevel.h"

#include <cmath>
#include <vector>

#include "app/core/DevMode.h"
#include "app/core/SoundManager.h"
#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle/TemplateReader.h"
#include "battle/Unit.h"
#include "battle_ui/FadeOutIn.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudTheme.h"
#include "battle_ui/UserInterface.h"
#include "campaign/ScreenTap.h"
#include "campaign/Snowfall.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/ui/UiLayout.h"
#include "units/Valkyrie.h"

namespace {

// Dereferences the instance unchecked, so callers need a running Game.
Game& TheGame() { return *Game::instance; }

void PlaySound(const char* sound, engine::Vec3 at, float volume, bool onlyIfOnScreen) {
    SoundManager::PlayRandomSound(sound, at, volume, onlyIfOnScreen, 1, SoundManager::MIXER_GROUP::DEFAULT);
}

void Deselect() {
    if (UserInterface::instance && UserInterface::SelectedUnit()) UserInterface::instance->DeselectUnit();
}

void SetTapPromptShown(bool shown) {
    if (Hud* hud = Hud::instance; hud && hud->tapPrompt) hud->tapPrompt->SetActive(shown);
}

void Face(Unit& unit, int direction) {
    if (!unit.skeletonAnimation) return;
    engine::Vec3& scale = unit.skeletonAnimation->transform().localScale;
    // Taking the absolute value first makes repeated calls harmless: a scale of -0.8 with
    // direction 1 gives 0.8 however often it is set. The direction must be 1 or -1, as any other
    // number would resize the unit.
    scale.x = static_cast<float>(direction) * std::fabs(scale.x);
}

void Play(Unit& unit, const char* animation, bool loop) {
    if (unit.skeletonAnimation) unit.skeletonAnimation->state().SetAnimation(0, animation, loop);
}

void SetX(Unit& unit, float x) {
    engine::Vec3 position = unit.transform().position();
    position.x = x;
    unit.transform().SetPosition(position);
}

// The unit stops being driven by its own rules and by physics: the ending moves it.
void HoldStill(Unit& unit) {
    unit.SetEnabled(false);
    if (unit.rigidbody2d) {
        // A kinematic body no longer answers to forces but still moves by its velocity, so
        // leftover speed is cleared.
        unit.rigidbody2d->SetVelocity({0, 0});
        unit.rigidbody2d->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
    }
}

}  // namespace

GiantBossLevel::GiantBossLevel() { welcomeTerms = {"Level13/welcome1", "Level13/welcome2", "Level13/welcome3"}; }

void GiantBossLevel::Describe(engine::Fields& f) {
    IntroductionLevel::Describe(f);
    f.text("giantBossMusic", giantBossMusic);
    f.text("endBossParticles", endBossParticles);
    f.text("endBossParticles2", endBossParticles2);
    f.reference("snow", snow);
    f.reference("giant", giant);
    f.reference("quenrik", quenrik);
}

// An empty name is accepted and means no special music or effect. A name without a resource is
// rejected while the content is read, not halfway through the battle.
void GiantBossLevel::ReadContent(const engine::ContentReader& reader) {
    IntroductionLevel::ReadContent(reader);
    if (!giantBossMusic.empty() && !engine::Resources::Exists("sounds/" + giantBossMusic))
        throw reader.Error("giantBossMusic", "no sound \"" + giantBossMusic + "\"");
    // Each member is paired with its field name so that the error points at the entry that is
    // wrong.
    for (const auto& [field, effect] : {std::pair{"endBossParticles", &endBossParticles},
                                        std::pair{"endBossParticles2", &endBossParticles2}})
        if (!effect->empty() && !engine::Resources::Exists(*effect))
            throw reader.Error(field, "no effect \"" + *effect + "\"");
}

// IntroductionLevel::Start calls this before the game starts, so the hidden effects already hang
// on their layers when the battle begins.
void GiantBossLevel::BeforeStart() {
    snow = Snowfall::Show();
    HangSceneryEffect(middlegroundObject, endBossParticles, MIDDLEGROUND_TRIGGER);
    HangSceneryEffect(backgroundObject, endBossParticles2, BACKGROUND_TRIGGER);
}

// Named by its trigger and hidden, it moves with its layer until the trigger shows it.
void GiantBossLevel::HangSceneryEffect(engine::GameObject* layer, const std::string& effect, const char* trigger) {
    if (!layer || effect.empty()) return;
    engine::GameObject& hung = engine::Engine::Current().world().Instantiate(*TemplateReader::Load(effect), layer);
    hung.name = trigger;
    hung.SetActive(false);
}

// Looks the effect up by the name HangSceneryEffect gave it. If no layer or no effect was set,
// nothing is found and the trigger does nothing.
void GiantBossLevel::FireSceneryTrigger(engine::GameObject* layer, const char* trigger) {
    if (engine::GameObject* effect = layer ? layer->FindChild(trigger) : nullptr) effect->SetActive(true);
}

void GiantBossLevel::Update() {
    IntroductionLevel::Update();
    DevelopmentKey();
    if (state == &GiantBossLevel::WaitForAnimationToPlayOut) ReadTap();
}

// A state that calls GoTo has its successor run at the next fixed step, not in this one. Battle
// and Finish are empty, so this adds nothing before the ending or after the win.
void GiantBossLevel::FixedUpdate() {
    IntroductionLevel::FixedUpdate();
    (this->*state)();
}

// A development key only: a player's keyboard wins nothing.
void GiantBossLevel::DevelopmentKey() {
    if (!DevMode::IsOn() || !engine::Engine::Current().input().GetKeyDown(engine::Key::H)) return;
    // Marking every group as spawned holds back the waves still to come. Before SpawnGiant there
    // is no boss to reach, so one press fells the statue and a second is needed once the boss
    // stands.
    for (SpawnGroup& group : enemyTeam.spawnGroups) group.hasSpawned = true;
    desperationSpawnGroup.hasSpawned = true;
    if (Statue* statue = TheGame().enemyStatue) statue->health = 0;
    if (giant) giant->health = 0;
}

// The base statue rule would credit a win at the statue's fall and again at the ending's end:
// here the statue's fall releases the boss, and only the ending wins.
void GiantBossLevel::UpdateWinCondition() {
    // Defeat is tested first and returns, so losing the player's statue counts even if the enemy's
    // falls in the same check.
    Game& game = TheGame();
    if (game.friendlyStatue && game.friendlyStatue->IsDead()) {
        game.Lose();
        return;
    }
    // The statue stays dead from now on; the flag set in BreakStatue keeps its collapse from
    // starting again at each later check.
    if (!hasStatueBroken && game.enemyStatue && game.enemyStatue->IsDead()) BreakStatue();
    // The beaten boss stands dazed a moment before the ending starts.
    if (isGiantAlive && giant && giant->IsDead()) {
        // Cleared before the routine starts, so the boss's death schedules the ending once and not
        // again during the wait.
        isGiantAlive = false;
        StartRoutine(After(BEATEN_BOSS_SECONDS, &GiantBossLevel::EndSequenceBegin));
    }
}

bool GiantBossLevel::ShouldUnitCheer(const Unit& unit) const {
    // Giants of these three types stay still even if their team wins. The others cheer only once a
    // winning team is set, so nobody cheers during the scripted ending before Win.
    switch (unit.type) {
        case UnitType::GIANT:
        case UnitType::GIANT_BOSS:
        case UnitType::GIANT_LEADER: return false;
        default: return TheGame().winningTeam && unit.team == TheGame().winningTeam;
    }
}

bool GiantBossLevel::ShouldUnitStandStill(const Unit& unit) const {
    // The player's units halt as soon as the ending starts, well before Win names a winner; the
    // second test covers the time after that.
    if (hasStartedWinSequence && unit.team == TheGame().friendlyTeam) return true;
    return TheGame().winningTeam && unit.team == TheGame().winningTeam;
}

// ---- the statue breaks ----

void GiantBossLevel::BreakStatue() {
    hasStatueBroken = true;
    Statue* statue = TheGame().enemyStatue;
    engine::TrackEntry* entry =
        statue && statue->skeletonAnimation ? statue->skeletonAnimation->state().SetAnimation(0, "Statue-Break", false) : nullptr;
    // With no animation there are no events, and the boss would never come. Both steps therefore
    // run at once.
    if (!entry) {
        ExplosionParticleEffect();
        SwitchGiantWithSkeletonUnit();
        return;
    }
    // The animation sets the pace from here: the boss arrives only after its
    // SwitchGiantWithSkeletonUnit event.
    entry->listeners.onEvent = [this](engine::TrackEntry&, const engine::Event& event) {
        if (event.Name() == "ExplosionParticleEffect") ExplosionParticleEffect();
        else if (event.Name() == "SwitchGiantWithSkeletonUnit") SwitchGiantWithSkeletonUnit();
    };
}

void GiantBossLevel::ExplosionParticleEffect() {
    const Statue* statue = TheGame().enemyStatue;
    if (!statue) return;
    if (auto* dust = statue->gameObject().GetComponentInChildren<engine::ParticleEmitter>(true))
        dust->gameObject().SetActive(true);
    PlaySound("GiantStatueBreak2", statue->transform().position(), 0.7f, false);
}

// Searches the statue's children afresh on each call, hidden ones included, and returns an empty
// list without a statue. Only plain GIANT units count, so the boss that fights, a GIANT_BOSS, is
// not among them.
std::vector<Unit*> GiantBossLevel::StoneGiants() {
    std::vector<Unit*> figures;
    if (const Statue* statue = TheGame().enemyStatue)
        for (Unit* figure : statue->gameObject().GetComponentsInChildren<Unit>(true))
            if (figure->type == UnitType::GIANT) figures.push_back(figure);
    return figures;
}

// The carving's shell is gone: the giant it held stands in its place, at its depth, until the
// boss comes for the battle.
void GiantBossLevel::RevealStoneGiants() {
    Statue* statue = TheGame().enemyStatue;
    if (!statue || !statue->skeletonAnimation) return;
    engine::GameObject& carving = statue->skeletonAnimation->gameObject();
    // Depth is taken from the carving, while x and y stay the figure's own.
    const float z = carving.transform().position().z;
    carving.SetActive(false);
    for (Unit* figure : StoneGiants()) {
        // A figure of the scenery, in no team: its own rules would look for one.
        figure->SetEnabled(false);
        // Activated only after its component is disabled, so waking the object does not set its
        // rules going.
        figure->gameObject().SetActive(true);
        engine::Vec3 position = figure->transform().position();
        position.z = z;
        figure->transform().SetPosition(position);
    }
}

void GiantBossLevel::SwitchGiantWithSkeletonUnit() {
    RevealStoneGiants();
    if (engine::AudioSourceComponent* music = TheGame().backgroundMusic; music && !giantBossMusic.empty()) {
        // The clip is changed before the restart so that Play begins the boss theme. An empty name
        // leaves the current music running.
        music->clipName = giantBossMusic;
        music->Stop();
        music->Play();
    }
    // All three delays count from this moment, not from one another: the stones hit after 2.2 s,
    // the scenery erupts at 6.5 s and the boss appears 2 s later, at 8.5 s.
    StartRoutine(After(2.2f, &GiantBossLevel::HitUnits));
    StartRoutine(After(6.5f, &GiantBossLevel::BackgroundParticleChange));
    StartRoutine(After(8.5f, &GiantBossLevel::SpawnGiant));
}

void GiantBossLevel::HitUnits() {
    const Statue* statue = TheGame().enemyStatue;
    if (!statue) return;
    const engine::Vec3 at = statue->transform().position();
    // A copy: a unit killed by the stones leaves the team's list while it is walked.
    const std::vector<Unit*> units = TheGame().friendlyTeam->units;
    for (Unit* unit : units) {
        const engine::Vec3 position = unit->transform().position();
        // Only units left of the statue and less than 5 away are hit, with height counted in the
        // distance. With the statue at (20, 0), a unit at (16, 0) is hit, while those at (14, 0)
        // and (21, 0) are spared.
        if (unit->type == UnitType::STATUE || position.x >= at.x ||
            engine::Vec2::Distance({position.x, position.y}, {at.x, at.y}) >= HIT_RANGE)
            continue;
        unit->TakeDamage(HIT_DAMAGE, -1, nullptr, false, true, Unit::DAMAGE_TYPE::NORMAL);
        // Asked after the damage, because the push below needs the rigidbody.
        if (!unit->HasBody()) continue;
        if (!unit->IsFalling()) {
            // The force lies between 320 and 720: a random 0.5 gives (1.25 + 2) * 160 = 520. Units
            // at or beyond the statue were skipped above, so the sign here is negative and the
            // push goes left. A falling unit gets no push but is still stunned.
            const float push = (2.5f * engine::Random::Range(0.0f, 1.0f) + 2) * 160 * (position.x < at.x ? -1.0f : 1.0f);
            unit->rigidbody2d->AddForce({push, 0});
        }
        unit->Stun(HIT_STUN, true);
    }
}

void GiantBossLevel::BackgroundParticleChange() {
    FireSceneryTrigger(middlegroundObject, MIDDLEGROUND_TRIGGER);
    FireSceneryTrigger(backgroundObject, BACKGROUND_TRIGGER);
    PlaySound("EndExplosion", Game::CameraPosition(), 6, true);
}

void GiantBossLevel::SpawnGiant() {
    Game& game = TheGame();
    giant = game.enemyTeam->BuildUnit(UnitType::GIANT_BOSS, false);
    if (!giant) return;
    // The giant off the plinth is the boss now: it would stand in the ending's way.
    for (Unit* figure : StoneGiants()) figure->gameObject().SetActive(false);
    Face(*giant, -1);
    Play(*giant, "Giant-Attack2", false);
    // The boss enters 2 units to the right of the enemy wall; without a wall, the statue spot is
    // the reference.
    const float wallX = game.enemyWall ? game.enemyWall->transform().position().x : Level::StatueSpotX(-1);
    SetX(*giant, wallX + 2);
    // From here UpdateWinCondition watches for the boss's death.
    isGiantAlive = true;
}

// ---- the ending ----

void GiantBossLevel::EndSequenceBegin() {
    // A second call, or one without a boss, changes nothing, so the ending can't restart midway.
    if (hasStartedWinSequence || !giant) return;
    hasStartedWinSequence = true;
    timeOfStateChange = Now();
    Play(*giant, "Giant-Stunned", true);
    GoTo(&GiantBossLevel::MoveCameraToFocusOnGiant);
    Team& enemy = *TheGame().enemyTeam;
    // The queue and the gold go before the kills, so units waiting to be built don't walk into the
    // ending.
    enemy.buildQueue.clear();
    enemy.gold = 0;
    // A copy: each kill takes the unit off the list being walked.
    const std::vector<Unit*> units = enemy.units;
    // The boss is spared although it is beaten, because the following states still animate and
    // move it.
    for (Unit* unit : units)
        if (unit->type != UnitType::STATUE && unit != giant && !unit->IsDead()) unit->Kill(false, 1, false);
}

void GiantBossLevel::MoveCameraToFocusOnGiant() {
    if (giant) FixCameraToPosition(giant->X());
    if (InState() > 2) GoTo(&GiantBossLevel::SpawnQuenrik);
}

void GiantBossLevel::SpawnQuenrik() {
    Game& game = TheGame();
    // Without a boss or a soldier the scene can't be played, so it goes straight to the fade and
    // the campaign is still won.
    quenrik = giant ? Unit::CreateUnit(UnitType::VALKYRIE) : nullptr;
    if (!quenrik) {
        FadeToTheWin();
        return;
    }
    DressQuenrik(*quenrik);
    // One screen width left of the boss is out of sight while the camera is centred on it: with a
    // width of 18 and the boss at 30, the soldier starts at 12 and the view ends at 21.
    const engine::Vec3 position{giant->X() - Game::ScreenWidth(), giant->transform().position().y, 0};
    quenrik->SetPosition(position);
    Face(*quenrik, 1);
    // Only the team's pointer is removed. The boss itself remains, and giant stays usable for the
    // rest of the ending.
    std::erase(game.enemyTeam->units, giant);
    HoldStill(*giant);
    Play(*quenrik, "Quenrik-Run", true);
    DisableAllInteractions();
    if (UserInterface::instance) {
        UserInterface::instance->isUnitSelectionEnabled = false;
        UserInterface::instance->isCameraMovementEnabled = false;
    }
    Deselect();
    GoTo(&GiantBossLevel::RunQuenrikTowardsGiant);
}

// Outside every team list, so no rule counts or steers it, yet the player's own: the skin the
// player chose for the spear family and the gear of its upgrades, as any built spear unit.
void GiantBossLevel::DressQuenrik(Unit& soldier) {
    soldier.SetSkeletonSkin(QUENRIK_SKIN);
    soldier.Init(TheGame().friendlyTeam);
    HoldStill(soldier);
    if (auto* spear = dynamic_cast<Valkyrie*>(&soldier); spear && spear->madnessEffect) spear->madnessEffect->SetActive(false);
}

void GiantBossLevel::RunQuenrikTowardsGiant() {
    Deselect();
    // This line opens the chain of spoken lines. It needs 1.5 s of running, which the starting
    // distance of a screen width has to provide.
    if (endSequenceAudio == 0 && InState() > 1.5f) Say(0, "EndSequence1", quenrik->transform().position(), 1);
    const float goal = giant->X() - QUENRIK_STOP;
    const float x = quenrik->X();
    FixCameraToPosition((x + giant->X()) / 2);
    // Moves 2.5 units a second and snaps to the goal once within 0.2. A step of 0.02 s covers
    // 0.05, well below that tolerance, so the soldier can't overshoot and swing back and forth.
    // With the boss at 30 the goal is 27.1.
    if (std::fabs(goal - x) > 0.2f) {
        SetX(*quenrik, x + (goal > x ? 1.0f : -1.0f) * QUENRIK_SPEED * static_cast<float>(engine::Time::fixedDeltaTime()));
        return;
    }
    SetX(*quenrik, goal);
    GoTo(&GiantBossLevel::StopAndStartTheGrab);
}

// Lasts a single step: both animations start together, and the clock that GoTo restarts then times
// everything in WaitForAnimationToPlayOut.
void GiantBossLevel::StopAndStartTheGrab() {
    Deselect();
    Play(*quenrik, "Quenrik-Lifted", false);
    Play(*giant, "Giant-Grabbng-Quenrik", false);
    if (endSequenceAudio == 1) Say(1, "GiantBossLaugh", giant->transform().position(), 4);
    isCameraLookingAtQuenrik = true;
    GoTo(&GiantBossLevel::WaitForAnimationToPlayOut);
}

void GiantBossLevel::WaitForAnimationToPlayOut() {
    Deselect();
    // The branches run from the latest time to the earliest, so the first match is the current
    // phase: t = 9 drifts the camera and never reaches the 4.5 s test. Up to 2.5 s the grab plays
    // by itself.
    const float t = InState();
    if (t > 5 && endSequenceAudio == 5) Say(5, "GiantBossDeath", giant->transform().position(), 3);
    if (t > 11) {
        FadeToTheWin();
    } else if (t > 8) {
        DriftCameraTowardsQuenrik();
    } else if (t > 4.5f) {
        // Taps may have left time slowed, and nothing steers it after this phase, so full speed is
        // restored here.
        engine::Time::SetTimeScale(1);
        SetTapPromptShown(false);
        if (endSequenceAudio == 4) Say(4, "EndSequence4", quenrik->transform().position(), 1);
    } else if (t > 2.5f) {
        SetTapPromptShown(true);
        DriveTimeByTaps();
    }
}

// The camera closes in on the soldier standing over the fallen boss.
void GiantBossLevel::DriftCameraTowardsQuenrik() {
    Game& game = TheGame();
    if (!game.mainCamera) return;
    float& size = game.mainCamera->orthographicSize;
    // Covers 0.5 % of what remains, so it slows down as it nears: a size of 5 becomes 4.98, then
    // 4.9601. At 50 steps a second the 3 s of this phase leave about 47 % of the distance.
    size += (CLOSE_UP_SIZE - size) * CAMERA_DRIFT;
    game.SetCameraPosition(quenrik->X(), CAMERA_DRIFT);
    engine::Transform& camera = game.mainCamera->transform();
    // Read after SetCameraPosition, so that writing the whole position back keeps the new x.
    engine::Vec3 at = camera.position();
    at.y += (quenrik->Y() - at.y) * CAMERA_DRIFT;
    camera.SetPosition(at);
}

void GiantBossLevel::DriveTimeByTaps() {
    const float scale = static_cast<float>(engine::Time::timeScale());
    // Measured in real time, because game time slows down with the scene. A negative
    // lastScreenTapTime means no tap yet.
    const bool recent = lastScreenTapTime >= 0 && engine::Time::realtimeSinceStartup() - lastScreenTapTime < TAP_SPACING;
    const float target = recent ? 1.0f : MIN_TIME_SCALE;
    // Moves 40 % of the way to the target at each fixed step: without taps, 1 falls to 0.62 and
    // then to 0.392, never below 0.05. At zero the fixed steps that run this method would stop,
    // and time could not pick up again.
    engine::Time::SetTimeScale(scale + (target - scale) * TAP_RATE);
}

// Read every frame: while time nearly stands still the fixed steps are far apart, and a
// quick tap between two of them would be missed.
void GiantBossLevel::ReadTap() {
    const float t = InState();
    // The same window in which WaitForAnimationToPlayOut shows the prompt; both have to change
    // together.
    if (t <= 2.5f || t > 4.5f) return;
    if (!ScreenTap::Held()) {
        screenTapped = false;
        return;
    }
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // A press counts once until it is released, and not within 0.4 s of the last counted one:
    // after a tap at 10.0, one at 10.3 is ignored and one at 10.5 counts. An ignored press is not
    // marked as used, so it still counts if held past the limit.
    if (screenTapped || (lastScreenTapTime >= 0 && now - lastScreenTapTime <= TAP_SPACING)) return;
    lastScreenTapTime = now;
    screenTapped = true;
    ++totalTaps;
    // The second counted tap speaks one line and the fourth the next. The else keeps a single tap
    // from starting both.
    if (endSequenceAudio == 2 && totalTaps > 1) Say(2, "EndSequence2", quenrik->transform().position(), 1);
    else if (endSequenceAudio == 3 && totalTaps > 3) Say(3, "EndSequence3", quenrik->transform().position(), 1);
}

void GiantBossLevel::FadeToTheWin() {
    // The veil is loaded once, on leaving the earlier state; FadeOut then finds it by its tag.
    engine::UiLayout::Load(FADE_RESOURCE, engine::Engine::Current().world(), HudTheme::Style());
    GoTo(&GiantBossLevel::FadeOut);
}

void GiantBossLevel::FadeOut() {
    Deselect();
    const float t = InState();
    FadeOutIn* veil = Veil();
    if (t > 3 && veil) veil->FadeIn();
    // The win depends on the clock alone, so it comes after 5 s even if no veil was found.
    if (t <= 5 || hasWon) return;
    // Set before Win is called, so the victory can't be credited a second time.
    hasWon = true;
    engine::Time::SetTimeScale(1);
    TheGame().Win();
    // The win screen comes out of the dark.
    if (veil) veil->StartFadeOut();
    GoTo(&GiantBossLevel::Finish);
}

FadeOutIn* GiantBossLevel::Veil() {
    engine::GameObject* fade = engine::Engine::Current().world().FindWithTag(FADE_TAG);
    return fade ? fade->GetComponent<FadeOutIn>() : nullptr;
}

// ---- helpers ----

void GiantBossLevel::Say(int stageBefore, const char* sound, engine::Vec3 at, float volume) {
    // stageBefore is the count the caller has just tested. Raising it makes that test fail at the
    // next step, so a line plays once: Say(0, ...) leaves 1, which is what the boss's laugh waits
    // for. A line whose predecessor was not spoken stays silent.
    endSequenceAudio = stageBefore + 1;
    PlaySound(sound, at, volume, true);
}

void GiantBossLevel::GoTo(State next) {
    state = next;
    timeOfStateChange = Now();
}

float GiantBossLevel::InState() const { return Now() - timeOfStateChange; }

// Callers pass the result to StartRoutine. Both arguments are taken by value, as they are needed
// after the call has returned.
engine::Routine GiantBossLevel::After(float seconds, void (GiantBossLevel::*action)()) {
    co_await engine::WaitForSeconds(seconds);
    (this->*action)();
}
