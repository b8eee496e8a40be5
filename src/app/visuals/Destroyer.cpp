/*
 * Maps two event names of the object's own animator to removing or deactivating the object; other
 * names are ignored, and both methods can also be called directly.
 */
#include "app/visuals/Destroyer.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Animator.h"

void Destroyer::DestroyEvent() { gameObject().world()->Destroy(gameObject()); }

// Unlike DestroyEvent, this leaves the object in the world.
void Destroyer::DeactivateEvent() { gameObject().SetActive(false); }

void Destroyer::Start() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->onEvent.AddListener([this](const std::string& name) {
            if (name == DESTROY_EVENT) DestroyEvent();
            else if (name == DEACTIVATE_EVENT) DeactivateEvent();
        });
}
