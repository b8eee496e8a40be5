#pragma once
// Draws the canvases of a world into a draw list: each active root canvas walks its tree in
// order and every enabled picture submits its commands with the canvas's sorting key, so a
// canvas's pictures keep their hierarchy order and canvases sort among themselves and (for
// camera and world canvases) against the world's pictures.
// Masks cut every picture below them, text and vector drawings included, through the draw
// list's clip: the box around the mask (and the masks above it) in the canvas's space, so a
// turned mask cuts to the box around it. Pictures wholly outside are not submitted.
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
