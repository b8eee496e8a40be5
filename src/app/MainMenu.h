#pragma once
// The scene "MainMenu": the title, play (the campaign menu), the play menu, the store, the
// skins, the waves mode, the music and effects switches and the language picker. When it
// starts it fills the picker, readies the loading screen, the gem store and the sound
// service, unpauses the game and blends the mixer to the stored sound settings.
#include "platform/Component.h"

namespace engine {
class Toggle;
class World;
}  // namespace engine

class LanguageSelectMenu;

class MainMenu : public engine::ComponentOf<MainMenu> {
public:
    static constexpr const char* SCENE_NAME = "MainMenu";
    static constexpr const char* LAYOUT = "UI/MainMenu";
    static constexpr const char* WAVES_LEVEL = "Siege/Siege";
    static constexpr int FRAME_RATE = 60;

    static void Build(engine::World& world);

    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* effectsToggle = nullptr;
    LanguageSelectMenu* languageSelectMenu = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;

    void PlayButton();
    void PlayMenuButton();
    void StoreButton();
    void SkinButton();
    void SiegeButton();
    void LanguageButton();
};
