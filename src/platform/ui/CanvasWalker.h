#pragma once
// Walks a canvas tree in drawing order (parents before children, siblings in order) and works
// out, for each element, what the drawing and the pointer tests need: its placement in canvas
// units, its alpha, whether it catches the pointer and the clip its masks impose. Inactive
// objects and objects without a RectTransform are skipped with everything below them.
#include <functional>
#include <optional>

#include "platform/Math.h"
#include "platform/render/Affine.h"

namespace engine {

class GameObject;
class UiCanvas;

struct UiNode {
    GameObject* object = nullptr;
    Affine canvasFromLocal;
    Rect rect;                   // in the element's own space
    float alpha = 1;             // product of the canvas groups above
    bool blocksRaycasts = true;  // no group above lets the pointer through
    std::optional<Rect> clip;    // in canvas units, from the masks above and on the element
};

class CanvasWalker {
public:
    using Visitor = std::function<void(const UiNode&)>;

    static void Walk(const UiCanvas& canvas, const Visitor& visit);

private:
    static void Visit(GameObject& object, const UiNode& parent, const Visitor& visit);
    static void ApplyGroupsAndMasks(UiNode& node);
};

}  // namespace engine
