/*
 * Places the object at the target's world position before making it the target's child.
 */
#include "app/visuals/Follow.h"

#include "platform/GameObject.h"

void Follow::SetTarget(engine::GameObject& target) {
    transform().localPosition = {};
    transform().SetPosition(target.transform().position());
    gameObject().SetParent(&target, true);
}
