#pragma once
// Shortcuts over the skin page's fourth and fifth cards, for a guide or a screen that points
// at them: press the card, then the panel's buy or equip button, or show the description.
#include "platform/Component.h"

namespace engine {
class Button;
}

class SkinPickerScript : public engine::ComponentOf<SkinPickerScript> {
public:
    engine::Button* skinCard4 = nullptr;
    engine::Button* skinCard5 = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Button* equipButton = nullptr;
    engine::GameObject* descPanel = nullptr;

    void Describe(engine::Fields& f) override;

    void BuySkinCard4() { PressThen(skinCard4, buyButton); }
    void BuySkinCard5() { PressThen(skinCard5, buyButton); }
    void EquipSkinCard4() { PressThen(skinCard4, equipButton); }
    void EquipSkinCard5() { PressThen(skinCard5, equipButton); }
    void DescSkinCard4() { ShowDescriptionOf(skinCard4); }
    void DescSkinCard5() { ShowDescriptionOf(skinCard5); }

private:
    static void PressThen(engine::Button* card, engine::Button* action);
    void ShowDescriptionOf(engine::Button* card);
};
