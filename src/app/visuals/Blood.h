#pragma once
// A splash that hides itself when its animation says so (the animator's event "SetInActive").
#include "platform/Component.h"

class Blood : public engine::ComponentOf<Blood> {
public:
    static constexpr const char* HIDE_EVENT = "SetInActive";

    void SetInActive();
    void Start() override;
};
