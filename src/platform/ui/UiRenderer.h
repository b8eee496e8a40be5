#pragma once
// Draws the canvases of a world into a draw list: each active root canvas walks its tree in
// order and every enabled picture submits its commands with the canvas's sorting key, so a
// canvas's pictures keep their hierarchy order and canvases sort among themselves and (for
// camera and world canvases) against the world's pictures.
// Masks cut plain shapes and textures exactly (unless something between them and the canvas
// turns them); text and vector drawings wholly outside a mask are left out, those crossing its
// edge are drawn whole (the draw list has no clipping).
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace engine {

class UiCanvas;
class World;

class UiRenderer {
public:
    // `camera` is the one the frame is drawn with; screen canvases take its screen size.
    static void Submit(World& world, DrawList& list, const Camera& camera);
    static void SubmitCanvas(UiCanvas& canvas, DrawList& list, const Camera& camera);
};

}  // namespace engine
