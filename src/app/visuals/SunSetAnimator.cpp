/*
 * Update adds up game time, turns it into a fraction from 0 to 1 and blends offset and scale
 * linearly along it; the clamp holds the goal values afterwards.
 */
#include "app/visuals/SunSetAnimator.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/scene/SpriteRenderer.h"

void SunSetAnimator::Describe(engine::Fields& f) {
    // The lower limit stays above 0 because Update divides by this value.
    f.number("animationLengthInSeconds", animationLengthInSeconds, {0.01f, 3600});
    f.number("initialOffsetY", initialOffsetY, {-10, 10});
    f.number("goalOffsetY", goalOffsetY, {-10, 10});
    f.number("initialYScale", initialYScale, {-10, 10});
    f.number("goalYScale", goalYScale, {-10, 10});
    // A value from content starts the sunset part-way: 72.5 of 145 seconds begins at t = 0.5.
    f.number("timePassed", timePassed, {0, 3600});
    f.reference("picture", picture);
}

void SunSetAnimator::Update() {
    if (!picture) picture = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!picture) return;
    timePassed += engine::Time::deltaTime();
    const float t = std::clamp(timePassed / animationLengthInSeconds, 0.0f, 1.0f);
    picture->textureOffset = {OFFSET_X, initialOffsetY + (goalOffsetY - initialOffsetY) * t};
    picture->textureScale = {SCALE_X, initialYScale + (goalYScale - initialYScale) * t};
}
