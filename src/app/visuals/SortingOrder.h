#pragma once
// Puts a still picture among the figures once: its renderer on the "Stage" layer and its depth
// at its height.
#include "platform/Component.h"

class SortingOrder : public engine::ComponentOf<SortingOrder> {
public:
    static constexpr const char* STAGE_LAYER = "Stage";

    void Start() override;
};
