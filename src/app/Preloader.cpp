/*
 * Covers the menu with a splash once per run, remembered in the static hasShown, which Cover sets
 * and Forget clears.
 */
#include "app/Preloader.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

bool Preloader::hasShown = false;

Preloader* Preloader::Cover(engine::GameObject& splash, std::vector<engine::GameObject*> hidden) {
    if (hasShown) {
        splash.SetActive(false);
        // Null tells the caller that there is no splash to animate.
        return nullptr;
    }
    hasShown = true;
    auto& preloader = splash.AddComponent<Preloader>();
    preloader.stuffToSetInactive = std::move(hidden);
    return &preloader;
}

void Preloader::Forget() { hasShown = false; }

void Preloader::Describe(engine::Fields& f) { f.references("stuffToSetInactive", stuffToSetInactive); }

void Preloader::Start() {
    for (engine::GameObject* object : stuffToSetInactive)
        if (object) object->SetActive(false);
    StartRoutine(RemoveLater());
}

engine::Routine Preloader::RemoveLater() {
    // Waits in real time, so a paused or slowed game cannot keep the splash up.
    co_await engine::WaitForSecondsRealtime(SECONDS);
    engine::Engine::Current().world().Destroy(gameObject());
}
