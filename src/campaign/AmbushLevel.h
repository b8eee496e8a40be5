#pragma once
// Campaign level 2 teaches the item bar and the garrison: the player is lent one gold rush,
// shown how to open the bar and cast it; then a wave breaks from the woods, the army hides in
// garrison until the wall's archers have cleared it, and the real battle begins: the enemy
// attacks without pause, and the level is won once the sun has set and every enemy that came
// is dead. Steps and taps run every frame; a returning player may skip the lesson
// ("hasSeenTheAmbushTutorial"). A lent item not cast is taken back when the level ends.
#include <string>

#include "battle/Level.h"
#include "economy/core/ShopData.h"

class AmbushLevel : public engine::ComponentOf<AmbushLevel, Level> {
public:
    using State = void (AmbushLevel::*)();

    static constexpr const char* SEEN_KEY = "hasSeenTheAmbushTutorial";
    static constexpr ShopData::Item LENT_ITEM = ShopData::Item::MINER_GOLD_RUSH;
    static constexpr int STOCKPILE_GOLD = 650;
    static constexpr int SKIP_GOLD = 400;

    State state = &AmbushLevel::WelcomeStart;
    float timeInState = 0;
    float timeForSunToSet = 145;
    float timeElapsed = 0;
    int hustlesToSubtract = 0;
    std::string beginingAudioLoop;
    bool hasShownBuildSomeUnitsTip = false;
    int killedEnemiesCount = 0;

    void Describe(engine::Fields& f) override;
    void ReadContent(const engine::ContentReader& reader) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateWinCondition() override;
    void IncrementKilledEnemies(Unit& unit);
    void SkipTutorial();

    bool AwaitsTap() const;

    void WelcomeStart();
    void WelcomeMid();
    void WelcomeEnd();
    void LetsOpenInventory();
    void WhatIsTheInventory();
    void CastMinerHustleToGiveYourWorkersATemproraryBoost();
    void OhNoTheAmbushIsStarting();
    void GarrisonYourTroops();
    void WaitForArchersToKillTheOpponents();
    void EnterAmbush();
    void Ambush();

private:
    void Begin();
    void GoTo(State next, bool resetTime = true);
    void ReadTaps();
    void SlowTime();
    void EaseCameraHome();
    void ShowOnlyTheLentItem();
    void SetShopButtonInteractable(bool interactable);
    void PlayMusic(const std::string& clip, bool loop);

    int killedListener = 0;
};
