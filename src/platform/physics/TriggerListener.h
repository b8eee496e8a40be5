#pragma once
// Collects the trigger overlaps that begin while Box2D steps. Nothing is delivered from inside
// the step: game code may then change bodies freely, which Box2D forbids mid-step.
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/TriggerContact.h"

namespace engine {

class TriggerListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    // The overlaps collected since the last call, ordered by the colliders' ages so that the
    // same battle always hears them in the same order.
    std::vector<TriggerContact> TakeInOrder();

private:
    std::vector<TriggerContact> begun;
};

}  // namespace engine
