/*
 * Rewrites only the z of its world position each frame, from a height read at that moment, so a
 * moving target needs no notification.
 */
#include "app/visuals/CorrectDepth.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"

void CorrectDepth::Describe(engine::Fields& f) { f.reference("target", target); }

void CorrectDepth::Update() {
    const engine::Vec3 own = transform().position();
    const float depth = target ? target->transform().position2D().y : own.y;
    transform().SetPosition({own.x, own.y, depth});
}
