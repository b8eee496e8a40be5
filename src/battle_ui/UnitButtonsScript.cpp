/*
 * Switches between five unit kinds, showing one kind's button and panels at a time. The public
 * button methods pass a fixed index to Choose, which looks it up in the table from Tabs, so the
 * two orders must agree. References left unset are skipped.
 */
#include "battle_ui/UnitButtonsScript.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Row order is the index contract: peasant 0, berserk 1, archer 2, valkyrie 3, druid 4. The table
// is built from the fields on each call, so it follows later changes to them.
std::array<UnitButtonsScript::Tab, UnitButtonsScript::KINDS> UnitButtonsScript::Tabs() const {
    return {{{peasant, peasantSkin1, peasantSkin2},
             {berserk, berserkSkin1, berserkSkin2},
             {archer, archerSkin1, archerSkin2},
             {valkyrie, valkyrieSkin1, valkyrieSkin2},
             {druid, druidSkin1, druidSkin2}}};
}

void UnitButtonsScript::Choose(int kind) {
    // A click action below may call back into one of the button methods; that inner call ends
    // here, whichever kind it asks for.
    if (choosing) return;
    choosing = true;
    const auto tabs = Tabs();
    for (int i = 0; i < KINDS; ++i) {
        const bool chosen = i == kind;
        Show(tabs[i].button ? &tabs[i].button->gameObject() : nullptr, chosen);
        Show(tabs[i].first, chosen);
        Show(tabs[i].second, chosen);
    }
    // Runs after the loop, so the click actions find the new kind already showing.
    if (engine::Button* button = tabs[kind].button) button->onClick.Invoke();
    choosing = false;
}

void UnitButtonsScript::Describe(engine::Fields& f) {
    f.reference("peasant", peasant);
    f.reference("berserk", berserk);
    f.reference("archer", archer);
    f.reference("valkyrie", valkyrie);
    f.reference("druid", druid);
    f.reference("peasantSkin1", peasantSkin1);
    f.reference("peasantSkin2", peasantSkin2);
    f.reference("berserkSkin1", berserkSkin1);
    f.reference("berserkSkin2", berserkSkin2);
    f.reference("archerSkin1", archerSkin1);
    f.reference("archerSkin2", archerSkin2);
    f.reference("valkyrieSkin1", valkyrieSkin1);
    f.reference("valkyrieSkin2", valkyrieSkin2);
    f.reference("druidSkin1", druidSkin1);
    f.reference("druidSkin2", druidSkin2);
}
