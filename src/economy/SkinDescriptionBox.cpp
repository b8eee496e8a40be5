/*
 * Places description lines under each other by their heights. Every box asks for its parent's
 * whole stack to be laid out each frame, so no single box has to be in charge.
 */
#include "economy/SkinDescriptionBox.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void SkinDescriptionBox::Describe(engine::Fields& f) { f.reference("description", description); }

void SkinDescriptionBox::Awake() {
    if (!description) description = GetComponent<engine::Text>();
}

void SkinDescriptionBox::Update() {
    if (engine::GameObject* holder = gameObject().parent()) LayOut(*holder);
}

void SkinDescriptionBox::LayOut(engine::GameObject& holder) {
    float top = 0;
    // Boxes 30, 50 and 20 high land at y = 0, -30 and -80.
    for (SkinDescriptionBox* box : holder.GetComponentsInChildren<SkinDescriptionBox>()) {
        auto* rect = box->GetComponent<engine::RectTransform>();
        // A box deeper in the tree belongs to another holder and must not take up room in this
        // stack.
        if (!rect || box->gameObject().parent() != &holder) continue;
        rect->anchoredPosition.y = -top;
        top += rect->Size().y;
    }
}
