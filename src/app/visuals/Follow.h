#pragma once
// An effect that stays on what it was put on: SetTarget moves it to the target and makes it
// the target's child, so it goes wherever the target goes.
#include "platform/Component.h"

namespace engine {
class GameObject;
}

class Follow : public engine::ComponentOf<Follow> {
public:
    void SetTarget(engine::GameObject& target);
};
