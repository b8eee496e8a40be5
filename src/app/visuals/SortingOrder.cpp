/*
 * Runs once at start, so later changes in height do not update the depth; a missing renderer skips
 * only the layer.
 */
#include "app/visuals/SortingOrder.h"

#include "platform/GameObject.h"
#include "platform/scene/RendererComponent.h"

void SortingOrder::Start() {
    if (auto* renderer = gameObject().GetComponent<engine::RendererComponent>()) renderer->sortingLayer = STAGE_LAYER;
    const engine::Vec3 own = transform().position();
    transform().SetPosition({own.x, own.y, own.y});
}
