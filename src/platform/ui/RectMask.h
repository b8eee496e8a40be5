#pragma once
// Clips the pictures and the pointer of everything below its object to its rectangle (the
// viewport of a scroll view). The rectangle is taken axis-aligned in canvas units.
#include "platform/Component.h"

namespace engine {

class RectMask : public ComponentOf<RectMask> {};

}  // namespace engine
