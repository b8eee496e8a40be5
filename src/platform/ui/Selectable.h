#pragma once
// The base of the controls a player presses: whether it responds, and a colour tint of its
// target picture for each state (normal, highlighted under the pointer, pressed, disabled),
// cross-faded over `fadeDuration` seconds of real time.
#include "platform/ui/PointerHandler.h"

namespace engine {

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
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Disabled() override;
    bool IsPointerDown() const { return pointerDown; }

private:
    static constexpr float INSTANT = 1e9f;
    Color StateColor(SelectionState state) const;
    // Moves the tint towards the state's colour by at most maxStep per channel.
    void ApplyTint(float maxStep);

    bool pointerDown = false;
    bool pointerInside = false;
};

}  // namespace engine
