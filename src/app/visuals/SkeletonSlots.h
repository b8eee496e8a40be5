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

        void Describe(engine::Fields& f);
    };
    static constexpr size_t MAX_SLOT_SETTINGS = 64;

    std::vector<SlotSettings> slotSettings;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
};
