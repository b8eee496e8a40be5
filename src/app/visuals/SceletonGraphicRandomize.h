#pragma once
// A menu's skeleton picture that shows one of nine figures, chosen at random (all alike) when
// it starts: a skin and the animation it plays.
#include <array>

#include "platform/Component.h"

namespace engine {
class SkeletonAnimation;
}

class SceletonGraphicRandomize : public engine::ComponentOf<SceletonGraphicRandomize> {
public:
    struct Look {
        const char* skin;
        const char* animation;
    };
    static constexpr std::array<Look, 9> LOOKS{{
        {"Zendrith", "Zendrith-Stand"},
        {"Ossilar", "Ossilar-Stand1"},
        {"Giant", "Giant-Stand"},
        {"Quenrik", "Quenrik-Attack1"},
        {"Vorlash", "Vorlash-Stand1"},
        {"Ossilar", "Ossilar-Hold"},
        {"Giant", "Giant-Attack"},
        {"Quenrik", "Zendrith-Stand1"},
        {"Vorlash", "Vorlash-Block"},
    }};

    engine::SkeletonAnimation* skeletonAnimation = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Show(const Look& look);
};
