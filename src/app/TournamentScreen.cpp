/*
 * Builds the tournament scene from its layout, wires the Back button and the menu keys to the same
 * return path, and pairs the comic panel's animator with a looping music source.
 */
#include "app/TournamentScreen.h"

#include "app/StandInScreen.h"
#include "app/core/AnimationControlledMusic.h"
#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MenuKeys.h"
#include "battle_ui/MenuScreen.h"
#include "platform/GameObject.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

void TournamentScreen::Build(engine::World& world) {
    engine::GameObject& root = MenuScreen::Build(world, LAYOUT);
    auto& screen = root.AddComponent<TournamentScreen>();
    engine::Button& back = engine::UiLayout::Part<engine::Button>(root, "Back", LAYOUT);
    back.onClick.AddListener([&screen] { screen.Back(); });
    auto& keys = root.AddComponent<MenuKeys>();
    keys.back = &back;
    keys.defaultButton = &back;
    root.AddComponent<BaseButton>();

    engine::Animator& panel = engine::UiLayout::Part<engine::Animator>(root, "Comic", LAYOUT);
    // The source and its cue sit on the panel's own object. Build only sets the source up and
    // never plays it; the cue receives both the source and the animator, so starting the music is
    // left to it.
    auto& music = panel.gameObject().AddComponent<engine::AudioSourceComponent>();
    music.clipName = MUSIC_CLIP;
    music.loop = true;
    music.music = true;
    auto& cue = panel.gameObject().AddComponent<AnimationControlledMusic>();
    cue.backgroundAudio = &music;
    cue.animation = &panel;
}

void TournamentScreen::Back() { LoadingScreen::Open(*this, StandInScreen::BACK_SCENE); }
