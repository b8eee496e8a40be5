/*
 * Compares the active scene with the last one seen on every update, and starts or stops the
 * looping source only when the name has changed. Awake claims the shared instance pointer, Update
 * acts only for its holder and OnDestroy gives it up.
 */
#include "app/core/MainMusicTheme.h"

#include <array>

#include "app/core/MusicObject.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/scene/AudioSourceComponent.h"

MainMusicTheme* MainMusicTheme::instance = nullptr;

namespace {
constexpr std::array<std::string_view, 3> THEME_SCENES = {"MainMenu", "Map", "SiegeMenu"};
}

bool MainMusicTheme::PlaysIn(std::string_view scene) {
    for (std::string_view theme : THEME_SCENES)
        if (scene == theme) return true;
    return false;
}

void MainMusicTheme::Ensure(engine::World& world) {
    if (instance) return;
    MusicObject::Make<MainMusicTheme>(world, OBJECT_NAME, CLIP);
}

bool MainMusicTheme::IsPlaying() { return instance && instance->audioSource && instance->audioSource->isPlaying(); }

void MainMusicTheme::Describe(engine::Fields& f) { f.reference("audioSource", audioSource); }

void MainMusicTheme::Awake() {
    if (instance && instance != this) {
        engine::Engine::Current().world().Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Engine::Current().world().DontDestroyOnLoad(gameObject());
    if (!audioSource) engine::Log::Write("[ThroughAudioTheme] Assign AudioSource");
}

void MainMusicTheme::Update() {
    if (instance != this || !audioSource) return;
    const std::string& scene = engine::Engine::Current().scenes().activeScene();
    // The remembered name starts empty, so the first update in a named scene goes on to Follow.
    if (scene == sceneSeen) return;
    sceneSeen = scene;
    Follow(scene);
}

void MainMusicTheme::Follow(std::string_view scene) {
    if (PlaysIn(scene)) {
        // Going from Map to SiegeMenu finds the source playing and leaves it running, without a
        // restart.
        if (!audioSource->isPlaying()) audioSource->Play();
    } else if (audioSource->isPlaying()) {
        audioSource->Stop();
    }
}

void MainMusicTheme::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the theme that lives on.
    if (instance == this) instance = nullptr;
}
