#pragma once
// One skin of the picker: the unit dressed in it, its name and description, and a button to
// buy it (not owned) or to select it (owned); the skin worn says so and is not pressable. A
// statue skin is never sold: its sash comes by itself while the troops wear its set, so its
// card shows the sash and says that, and is marked worn while the sash is.
#include "economy/core/Skin.h"
#include "platform/Component.h"

namespace engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class SelectSkinMenu;

class SelectSkinCard : public engine::ComponentOf<SelectSkinCard> {
public:
    static constexpr const char* LAYOUT = "UI/SelectSkinCard";
    static constexpr const char* ROOT = "Select Skin Card";

    engine::SkeletonGraphic* figure = nullptr;
    // The skin's picture, where no figure can wear it (the statue's sash).
    engine::Image* icon = nullptr;
    engine::Button* cardButton = nullptr;
    engine::Button* selectButton = nullptr;
    engine::Button* buySkinButton = nullptr;
    engine::Text* buySkinPrice = nullptr;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::GameObject* wornLabel = nullptr;
    engine::GameObject* sashNote = nullptr;
    SelectSkinMenu* menu = nullptr;
    Kelvora::Skin::SkinableUnit unit = Kelvora::Skin::SkinableUnit::MINER;
    const Kelvora::Skin* skin = nullptr;

    // A card from its layout under `holder`, its buttons wired to it.
    static SelectSkinCard& Build(engine::GameObject& holder, SelectSkinMenu& menu);

    void Describe(engine::Fields& f) override;
    void Setup(Kelvora::Skin::SkinableUnit shownUnit, const Kelvora::Skin& shownSkin);
    // Whether the skin is worn now; for a statue skin, whether its sash is.
    bool IsWorn() const;
    void TapSkinButton();
    void BuySkin();
    void SelectSkin();
};
