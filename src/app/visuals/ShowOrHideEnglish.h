#pragma once
// A picture with words drawn in it (English) and one without (`alternate`, for the other
// languages): each frame, in an English language a shown alternate brings the English one
// up too; in any other language a shown English one brings the alternate up.
#include "platform/Component.h"

namespace engine {
class GameObject;
}

class ShowOrHideEnglish : public engine::ComponentOf<ShowOrHideEnglish> {
public:
    engine::GameObject* english = nullptr;
    engine::GameObject* alternate = nullptr;

    void Describe(engine::Fields& f) override;
    void Update() override;
};
