#pragma once
// Two colliders whose overlap began in the last step, at least one of them a trigger. `first` is
// the one that joined the physics world earlier.
namespace engine {

class Collider2D;

struct TriggerContact {
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
};

}  // namespace engine
