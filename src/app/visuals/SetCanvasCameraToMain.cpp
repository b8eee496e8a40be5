/*
 * Copies the main camera's view into a member each frame and points the canvas at that copy.
 */
#include "app/visuals/SetCanvasCameraToMain.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/UiCanvas.h"

void SetCanvasCameraToMain::Describe(engine::Fields& f) { f.reference("canvas", canvas); }

void SetCanvasCameraToMain::Update() {
    // Looked up again each frame until found, so a canvas added after the start is still picked
    // up.
    if (!canvas) canvas = gameObject().GetComponent<engine::UiCanvas>();
    const engine::CameraComponent* main = engine::CameraComponent::Main();
    // Without a main camera the canvas keeps the last view it was given.
    if (!canvas || !main) return;
    view = main->View();
    canvas->worldCamera = &view;
}
