/*
 * Notes trigger overlaps while Box2D steps and hands them over afterwards, in an order set by
 * collider serials.
 */
#include "platform/physics/TriggerListener.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Collider2D.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace

void TriggerListener::BeginContact(b2Contact* contact) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    if (!a.IsSensor() && !b.IsSensor()) return;
    Collider2D* first = ColliderOf(a);
    Collider2D* second = ColliderOf(b);
    // Box2D chooses which fixture is A; serials 7 and 3 become the pair (3, 7) either way.
    if (second->serial() < first->serial()) std::swap(first, second);
    begun.push_back({first, second});
}

std::vector<TriggerContact> TriggerListener::TakeInOrder() {
    std::vector<TriggerContact> taken;
    // Swapping leaves `begun` empty, so an overlap is handed out once.
    taken.swap(begun);
    std::sort(taken.begin(), taken.end(), [](const TriggerContact& l, const TriggerContact& r) {
        if (l.first->serial() != r.first->serial()) return l.first->serial() < r.first->serial();
        return l.second->serial() < r.second->serial();
    });
    return taken;
}

}  // namespace engine
