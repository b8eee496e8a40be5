#pragma once
// Conversions between engine values and Box2D's; only the physics sources include this.
#include <box2d/box2d.h>

#include "platform/Math.h"

namespace engine {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace engine
