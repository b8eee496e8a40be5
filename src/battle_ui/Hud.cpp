#include "battle_ui/Hud.h"

Hud* Hud::instance = nullptr;

void Hud::Start() { instance = this; }

void Hud::OnDestroy() {
    if (instance == this) instance = nullptr;
}
