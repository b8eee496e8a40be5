/*
 * Sets up the world canvas for floating texts and passes texts on to it. Build puts the canvas and
 * its stack on one object; Attach and KeepApart find that object through the current Game, so they
 * take effect only once its screenSpaceCanvas is set.
 */
#include "battle/FloatingTextCanvas.h"

#include <limits>

#include "battle/FloatingTextStack.h"
#include "battle/Game.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/UiCanvas.h"

namespace {
engine::GameObject* BattleCanvas() { return Game::instance ? Game::instance->screenSpaceCanvas : nullptr; }
}  // namespace

// A world canvas is placed by its transform, not by the camera.
engine::GameObject& FloatingTextCanvas::Build(engine::World& world) {
    engine::GameObject& object = world.Create(NAME);
    auto& canvas = object.AddComponent<engine::UiCanvas>();
    canvas.renderMode = engine::CanvasRenderMode::WORLD;
    // If the layer name is not found, the canvas keeps the layer it was created with.
    canvas.sortingLayer = engine::SortingLayers().Find(SORTING_LAYER).value_or(canvas.sortingLayer);
    object.AddComponent<FloatingTextStack>();
    return object;
}

void FloatingTextCanvas::Attach(engine::GameObject& text) {
    engine::GameObject* canvas = BattleCanvas();
    if (!canvas) return;
    text.SetParent(canvas, true);
    // The largest index asks for the last place among the siblings, which is drawn over the rest.
    text.SetSiblingIndex(std::numeric_limits<int>::max());
}

void FloatingTextCanvas::KeepApart(FloatingText& text) {
    engine::GameObject* canvas = BattleCanvas();
    if (FloatingTextStack* stack = canvas ? canvas->GetComponent<FloatingTextStack>() : nullptr) stack->Add(text);
}
