#pragma once
// Dresses a skeleton once when it starts, in the world or on a canvas: each listed slot shows
// the listed attachment.
#include <string>
#include <vector>

#include "app/visuals/SkeletonFigure.h"
#include "platform/Component.h"

class SkeletonSlots : public engine::ComponentOf<SkeletonSlots> {
public:
    struct SlotSettings {
        std::string slot;
        std::string attachment;

        void Describe(engine::Fields& f);
    };
    static constexpr size_t MAX_SLOT_SETTINGS = 64;

    std::vector<SlotSettings> slotSettings;
    SkeletonFigure figure;

    void Describe(engine::Fields& f) override;
    void Start() override;
};
