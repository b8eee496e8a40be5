#pragma once
// A tab switcher for screens that show one unit kind at a time: each kind has a tab button and
// two panels; choosing a kind shows its button and its panels, hides the others', and runs the
// button's own click actions.
#include <array>

#include "platform/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class UnitButtonsScript : public engine::ComponentOf<UnitButtonsScript> {
public:
    engine::Button* peasant = nullptr;
    engine::Button* berserk = nullptr;
    engine::Button* archer = nullptr;
    engine::Button* valkyrie = nullptr;
    engine::Button* druid = nullptr;
    engine::GameObject* peasantSkin1 = nullptr;
    engine::GameObject* peasantSkin2 = nullptr;
    engine::GameObject* berserkSkin1 = nullptr;
    engine::GameObject* berserkSkin2 = nullptr;
    engine::GameObject* archerSkin1 = nullptr;
    engine::GameObject* archerSkin2 = nullptr;
    engine::GameObject* valkyrieSkin1 = nullptr;
    engine::GameObject* valkyrieSkin2 = nullptr;
    engine::GameObject* druidSkin1 = nullptr;
    engine::GameObject* druidSkin2 = nullptr;

    void PeasantButton() { Choose(0); }
    void BerserkButton() { Choose(1); }
    void ArcherButton() { Choose(2); }
    void ValkyrieButton() { Choose(3); }
    void DruidButton() { Choose(4); }

    void Describe(engine::Fields& f) override;

private:
    static constexpr int KINDS = 5;
    struct Tab {
        engine::Button* button;
        engine::GameObject* first;
        engine::GameObject* second;
    };
    std::array<Tab, KINDS> Tabs() const;
    void Choose(int kind);

    // A click action that chooses the tab again must not go round for ever.
    bool choosing = false;
};
