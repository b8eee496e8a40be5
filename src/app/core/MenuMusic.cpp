/*
 * Follows the active scene from Update: a change to a scene outside the list removes the music;
 * otherwise the source is started whenever it is silent and the main theme is not playing. The
 * removed flag keeps an Update that still reaches a discarded player from starting its source
 * again.
 */
#include "app/core/MenuMusic.h"

#include <array>

#include "app/core/MainMusicTheme.h"
#include "app/core/MusicObject.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/AudioSourceComponent.h"

MenuMusic* MenuMusic::instance = nullptr;

namespace {
constexpr std::array<std::string_view, 8> MENU_SCENES = {"Armory",       "Shop",         "MainMenu",  "Credits",
                                                         "Achievements", "CampaignMenu", "GameGuide", "PlayMenu"};

const std::string& ActiveScene() { return engine::Engine::Current().scenes().activeScene(); }
}  // namespace

bool MenuMusic::StaysIn(std::string_view scene) {
    for (std::string_view menu : MENU_SCENES)
        if (scene == menu) return true;
    return false;
}

void MenuMusic::Ensure(engine::World& world) {
    if (instance && instance->audioSource && instance->audioSource->clipName == CLIP) return;
    MusicObject::Make<MenuMusic>(world, OBJECT_NAME, CLIP);
}

void MenuMusic::RemoveNow() {
    if (!instance) return;
    MenuMusic* music = instance;
    // Cleared before the destruction, so Ensure can make a new player right after this call;
    // OnDestroy of the old one then leaves the new pointer alone.
    instance = nullptr;
    music->removed = true;
    if (music->audioSource && music->audioSource->isPlaying()) music->audioSource->Stop();
    engine::Engine::Current().world().Destroy(music->gameObject());
}

bool MenuMusic::IsPlaying() { return instance && instance->audioSource && instance->audioSource->isPlaying(); }

void MenuMusic::Describe(engine::Fields& f) { f.reference("audioSource", audioSource); }

void MenuMusic::Awake() {
    // The newcomer withdraws only if both sources exist and name the same clip; otherwise it takes
    // over the instance pointer.
    if (instance && instance != this && instance->audioSource && audioSource &&
        instance->audioSource->clipName == audioSource->clipName) {
        removed = true;
        engine::Engine::Current().world().Destroy(gameObject());
        return;
    }
    instance = this;
    // The scene it was made in counts as already seen, so the list is first consulted at the next
    // scene change.
    sceneSeen = ActiveScene();
    if (!gameObject().transform().parent()) engine::Engine::Current().world().DontDestroyOnLoad(gameObject());
}

void MenuMusic::Update() {
    if (removed || !audioSource) return;
    if (ActiveScene() != sceneSeen) {
        sceneSeen = ActiveScene();
        if (!StaysIn(sceneSeen)) {
            if (instance == this) RemoveNow();
            return;
        }
    }
    if (MainMusicTheme::IsPlaying()) return;
    // Checked on each update, so the music comes in by itself once the main theme falls silent.
    if (!audioSource->isPlaying()) audioSource->Play();
}

void MenuMusic::OnDestroy() {
    if (instance == this) instance = nullptr;
}
