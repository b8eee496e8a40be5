#include "battle/FloatingTextCanvas.h"

#include <limits>

#include "battle/Game.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/UiCanvas.h"

// A world canvas is placed by its transform, not by the camera.
engine::GameObject& FloatingTextCanvas::Build(engine::World& world) {
    engine::GameObject& object = world.Create(NAME);
    auto& canvas = object.AddComponent<engine::UiCanvas>();
    canvas.renderMode = engine::CanvasRenderMode::WORLD;
    canvas.sortingLayer = engine::SortingLayers().Find(SORTING_LAYER).value_or(canvas.sortingLayer);
    return object;
}

void FloatingTextCanvas::Attach(engine::GameObject& text) {
    engine::GameObject* canvas = Game::instance ? Game::instance->screenSpaceCanvas : nullptr;
    if (!canvas) return;
    text.SetParent(canvas, true);
    text.SetSiblingIndex(std::numeric_limits<int>::max());
}
