#pragma once
// The base of the controls a player presses: whether it responds, and a colour tint of its
// target picture for each state (normal, highlighted under the pointer, pressed, disabled),
// cross-faded over `fadeDuration` seconds of real time. It is pressed while some pointer holds
// it and some pointer is over it: with a mouse, the hovering mouse and its button's touch are
// two pointers. The tint follows in LateUpdate, after every event and action of the frame.
#include <vector>

#include "platform/LookupMemo.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class CanvasGroup;
class Graphic;

enum class SelectionState { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };

struct ColorBlock {
    // #ffffff, #f5f5f5, #c8c8c8 and #c8c8c880.
    Color normal{1, 1, 1, 1};
    Color highlighted{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressed{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disabled{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public PointerHandler {
public:
    bool interactable = true;
    ColorBlock colors;
    // The picture tinted by state; the object's own picture when not set.
    Graphic* targetGraphic = nullptr;

    // Its own flag and the canvas groups above allow it, and it is active and enabled.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    Graphic* TargetGraphic() const;

    bool HandlesPress() const override { return true; }
    bool HandlesHover() const override { return true; }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    void OnEnable() override;
    void LateUpdate() override;
    void Describe(Fields& f) override;

protected:
    void Disabled() override;
    bool IsPointerDown() const { return !pointers.pressing.empty(); }

private:
    // The ids of the pointers holding the control and over it; a copy starts with none.
    struct PointerSets {
        PointerSets() = default;
        PointerSets(const PointerSets&) {}
        PointerSets& operator=(const PointerSets&) { return *this; }
        std::vector<int> pressing, over;
    };

    static constexpr float INSTANT = 1e9f;
    Color StateColor(SelectionState state) const;
    // Moves the tint towards the state's colour by at most maxStep per channel.
    void ApplyTint(float maxStep);

    PointerSets pointers;
    mutable LookupMemo<Graphic*> ownGraphic;
    mutable LookupMemo<std::vector<const CanvasGroup*>> groupsAbove;
};

}  // namespace engine
