#pragma once
// Sorts a picture among the figures: each frame its depth becomes the height of `target` (its
// own without one), so whatever stands lower on the field is drawn in front.
#include "platform/Component.h"

namespace engine {
class GameObject;
}

class CorrectDepth : public engine::ComponentOf<CorrectDepth> {
public:
    engine::GameObject* target = nullptr;

    void Describe(engine::Fields& f) override;
    void Update() override;
};
