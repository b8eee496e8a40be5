/*
 * Refills the defeat screen whenever it is enabled: the gem count starts afresh, and DEFAULT_TIP
 * stands in when there is no level or its tip is empty.
 */
#include "battle_ui/HudDefeatScreen.h"

#include "battle/Level.h"
#include "battle/UtilsLocale.h"
#include "battle_ui/HudWinScreen.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void HudDefeatScreen::Describe(engine::Fields& f) {
    f.reference("description", description);
    f.reference("gemsText", gemsText);
}

void HudDefeatScreen::Update() { HudWinScreen::ShowReward(gemsText, shownGems); }

void HudDefeatScreen::OnEnable() {
    shownGems = -1;
    // Comes before the description check, so the gems show without one.
    Update();
    if (!description) return;
    const std::string term = Level::instance ? Level::instance->tip : "";
    description->SetText(Utils::Locale::GetTranslation(term.empty() ? DEFAULT_TIP : term));
}
