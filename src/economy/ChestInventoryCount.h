#pragma once
// The loot box card's count: its badge shows while the player owns at least one box.
#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ChestInventoryCount : public engine::ComponentOf<ChestInventoryCount> {
public:
    engine::GameObject* partToHide = nullptr;
    engine::Text* inventory = nullptr;

    void Describe(engine::Fields& f) override;
    void Update() override;
};
