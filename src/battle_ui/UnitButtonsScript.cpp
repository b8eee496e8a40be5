#include "battle_ui/UnitButtonsScript.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::array<UnitButtonsScript::Tab, UnitButtonsScript::KINDS> UnitButtonsScript::Tabs() const {
    return {{{peasant, peasantSkin1, peasantSkin2},
             {berserk, berserkSkin1, berserkSkin2},
             {archer, archerSkin1, archerSkin2},
             {valkyrie, valkyrieSkin1, valkyrieSkin2},
             {druid, druidSkin1, druidSkin2}}};
}

void UnitButtonsScript::Choose(int kind) {
    if (choosing) return;
    choosing = true;
    const auto tabs = Tabs();
    for (int i = 0; i < KINDS; ++i) {
        const bool chosen = i == kind;
        Show(tabs[i].button ? &tabs[i].button->gameObject() : nullptr, chosen);
        Show(tabs[i].first, chosen);
        Show(tabs[i].second, chosen);
    }
    if (engine::Button* button = tabs[kind].button) button->onClick.Invoke();
    choosing = false;
}

void UnitButtonsScript::RemapReferences(const engine::CloneMap& map) {
    for (engine::Button** button : {&peasant, &berserk, &archer, &valkyrie, &druid}) *button = map.Map(*button);
    for (engine::GameObject** panel : {&peasantSkin1, &peasantSkin2, &berserkSkin1, &berserkSkin2, &archerSkin1,
                                       &archerSkin2, &valkyrieSkin1, &valkyrieSkin2, &druidSkin1, &druidSkin2})
        *panel = map.Map(*panel);
}
