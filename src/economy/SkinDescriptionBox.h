#pragma once
// One line of a skin's description. The boxes under one holder stack from its top down, each
// below the shown ones before it, so hiding a line closes its gap at once.
#include "platform/Component.h"

namespace engine {
class Text;
}

class SkinDescriptionBox : public engine::ComponentOf<SkinDescriptionBox> {
public:
    engine::Text* description = nullptr;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Update() override;

    // Stacks the shown boxes under `holder` in their order.
    static void LayOut(engine::GameObject& holder);
};
