#pragma once
// One skin slot of the skin page: the skin's picture, its price while it is not owned, a tick
// on the skin worn and a glow on the skin looked at. The page sets what a press does.
#include <functional>

#include "economy/core/Skin.h"
#include "platform/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SkinCard : public engine::ComponentOf<SkinCard> {
public:
    static constexpr const char* LAYOUT = "UI/SkinCard";
    static constexpr const char* ROOT = "Skin Card";

    engine::Image* skinImage = nullptr;
    engine::GameObject* glow = nullptr;
    engine::GameObject* checkBox = nullptr;
    engine::GameObject* costDisplay = nullptr;
    engine::Text* gemCost = nullptr;
    engine::Button* button = nullptr;
    const Kelvora::Skin* skin = nullptr;
    std::function<void()> onPress;

    // A card built from its layout under `slot`, stretched over it, with its parts wired.
    static SkinCard& Build(engine::GameObject& slot);

    void Describe(engine::Fields& f) override;
    // Shows the skin: its picture, the price unless owned, the tick when worn.
    void Show(const Kelvora::Skin& shown, bool owned, bool worn);
    void SetGlow(bool on);
};
