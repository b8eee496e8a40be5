/*
 * Lifts the word by riseSpeed units a second whatever the frame rate; content that omits a field
 * keeps its default.
 */
#include "units/BlockTick.h"

#include "platform/Time.h"

void BlockTick::ReadContent(const engine::ContentReader& reader) {
    text = reader.String("text", text);
    riseSpeed = reader.Float("riseSpeed", riseSpeed);
}

void BlockTick::Update() {
    const engine::Vec3 at = transform().position();
    transform().SetPosition({at.x, at.y + riseSpeed * engine::Time::deltaTime(), at.z});
}
