/*
 * Saves the picture's texture offset at start, adds speed times frame time to its x each frame and
 * restores the saved offset on destruction.
 */
#include "app/visuals/CloudMoveMaterial.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/scene/SpriteRenderer.h"

float CloudMoveMaterial::Wrapped(float x, float step) {
    const float moved = x + step;
    // Rounding down, not towards zero, keeps steps in both directions in range: 0.95 + 0.1 gives
    // 0.05, and 0.05 - 0.1 gives 0.95.
    return moved - std::floor(moved);
}

void CloudMoveMaterial::Describe(engine::Fields& f) {
    f.number("speedInMetersPerSecond", speedInMetersPerSecond, {-100, 100});
    f.reference("picture", picture);
}

void CloudMoveMaterial::Start() {
    if (!picture) picture = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!picture) return;
    initialOffset = picture->textureOffset;
    picture->textureRepeat = true;
}

void CloudMoveMaterial::Update() {
    // Start may have found no picture; then nothing was saved and there is nothing to move.
    if (!picture) return;
    picture->textureOffset.x = Wrapped(picture->textureOffset.x, speedInMetersPerSecond * engine::Time::deltaTime());
}

void CloudMoveMaterial::OnDestroy() {
    if (picture) picture->textureOffset = initialOffset;
}
