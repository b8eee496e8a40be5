#include "battle_ui/HudPauseMenu.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void HudPauseMenu::OnEnable() { engine::Time::SetTimeScale(0); }

void HudPauseMenu::Update() { engine::Time::SetTimeScale(0); }

void HudPauseMenu::OnDisable() { engine::Time::SetTimeScale(1); }

void HudPauseMenu::Resume() { gameObject().SetActive(false); }
