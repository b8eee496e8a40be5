#pragma once
// The menu music: kept across the menu scenes of MENU_SCENES without a break, and removed by
// the first scene load of any other (a battle's). It waits while the main theme plays, so
// the two never sound at once. A menu music made while one of the same clip lives removes
// itself at once.
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace engine {
class AudioSourceComponent;
class World;
}  // namespace engine

class MenuMusic : public engine::ComponentOf<MenuMusic> {
public:
    static constexpr const char* CLIP = "MenuMusic";
    static constexpr const char* OBJECT_NAME = "MenuMusic";
    static MenuMusic* instance;

    static bool StaysIn(std::string_view scene);
    // Makes the menu music unless one of the same clip lives.
    static void Ensure(engine::World& world);
    // Silences and removes it now: the menus do this before they open the shop or a battle.
    static void RemoveNow();
    static bool IsPlaying();

    engine::AudioSourceComponent* audioSource = nullptr;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::string sceneSeen;
    bool removed = false;
};
