#pragma once
// Ends its object when its animation says so: the animator's event "DestroyEvent" removes it,
// "DeactivateEvent" hides it.
#include "platform/Component.h"

class Destroyer : public engine::ComponentOf<Destroyer> {
public:
    static constexpr const char* DESTROY_EVENT = "DestroyEvent";
    static constexpr const char* DEACTIVATE_EVENT = "DeactivateEvent";

    void DestroyEvent();
    void DeactivateEvent();
    void Start() override;
};
