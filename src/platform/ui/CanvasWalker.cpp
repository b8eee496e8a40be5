/*
 * One UiNode is handed down by copy: each element starts from its parent's finished node, sets its
 * own object and placement, and then folds in its groups and masks. Siblings therefore cannot
 * affect each other. The visitor runs after that and before the element's children are reached.
 */
#include "platform/ui/CanvasWalker.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"

namespace engine {

namespace {

bool Shows(const GameObject& object) { return object.activeInHierarchy() && !object.IsDestroyed(); }

}  // namespace

void CanvasWalker::Walk(const UiCanvas& canvas, const Visitor& visit) {
    GameObject& root = canvas.gameObject();
    if (!Shows(root)) return;
    UiNode node;
    node.object = &root;
    node.rect = canvas.CanvasRect();
    ApplyGroupsAndMasks(node);
    visit(node);
    for (size_t i = 0; i < root.Children().size(); ++i) Visit(*root.Children()[i], node, visit);
}

void CanvasWalker::Visit(GameObject& object, const UiNode& parent, const Visitor& visit) {
    if (!Shows(object)) return;
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    UiNode node = parent;
    node.object = &object;
    node.canvasFromLocal = parent.canvasFromLocal * rect->ParentFromLocal(parent.rect);
    node.rect = rect->RectIn(parent.rect);
    ApplyGroupsAndMasks(node);
    visit(node);
    // By index: a visitor may add children (they are visited too), never remove them.
    for (size_t i = 0; i < object.Children().size(); ++i) Visit(*object.Children()[i], node, visit);
}

void CanvasWalker::ApplyGroupsAndMasks(UiNode& node) {
    for (const CanvasGroup* group : node.object->GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // Several groups on one object compound in turn: 0.5 and 0.5 under a parent alpha of 0.8
        // give 0.2. One that ignores its parents also discards the groups before it on the same
        // object.
        node.alpha = group->ignoreParentGroups ? group->alpha : node.alpha * group->alpha;
        node.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts
                                                        : node.blocksRaycasts && group->blocksRaycasts;
    }
    const auto* mask = node.object->GetComponent<RectMask>();
    if (mask && mask->enabled()) {
        const Rect bounds = RectMath::Bounds(node.rect, node.canvasFromLocal);
        // Both rectangles are in canvas units, so masks at different depths and rotations can be
        // combined directly.
        node.clip = node.clip ? RectMath::Intersect(*node.clip, bounds) : bounds;
    }
}

}  // namespace engine
