#include "battle_ui/UserInterface.h"

UserInterface* UserInterface::instance = nullptr;

void UserInterface::Start() { instance = this; }

void UserInterface::OnDestroy() {
    if (instance == this) instance = nullptr;
}
