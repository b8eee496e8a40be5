#pragma once
// Dresses a skeleton once when it starts: each listed slot shows the listed attachment.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine {
class SkeletonAnimation;
}

class SkeletonSlots : public engine::ComponentOf<SkeletonSlots> {
public:
    struct SlotSettings {
        std::string slot;
        std::string attachment;
    };

    std::vector<SlotSettings> slotSettings;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
};
