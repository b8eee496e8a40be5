#pragma once
// Gives every button under its object the click sound of the sound service, when it starts.
// A group with no button is a mistake in the screen and is logged.
#include "platform/Component.h"

class BaseButton : public engine::ComponentOf<BaseButton> {
public:
    void Start() override;
};
