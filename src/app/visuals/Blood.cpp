/*
 * Listens to the animator on its own object and deactivates that object on the matching event;
 * without an animator only a direct call hides it.
 */
#include "app/visuals/Blood.h"

#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

void Blood::SetInActive() { gameObject().SetActive(false); }

void Blood::Start() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->onEvent.AddListener([this](const std::string& name) {
            if (name == HIDE_EVENT) SetInActive();
        });
}
