/*
 * Runs one action in a fixed order: objects are shown, then hidden, then the event's listeners are
 * called.
 */
#include "app/visuals/AnimationAction.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"

void AnimationAction::Describe(engine::Fields& f) {
    f.text("name", name);
    f.children("show", show);
    f.children("hide", hide);
}

void AnimationAction::InvokeAnimationAction() const {
    for (engine::GameObject* object : show) object->SetActive(true);
    // Hiding comes second, so an object in both lists ends up hidden.
    for (engine::GameObject* object : hide) object->SetActive(false);
    actionEvent.Invoke();
}
