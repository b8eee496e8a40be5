#pragma once
// The drawing parts of a battle effect ("components": sprites, particle emitters, lines), read
// with the scene format's component readers onto the object a "class" reader is filling.
#include "platform/ContentReader.h"
#include "platform/GameObject.h"

class EffectComponents {
public:
    static void Read(engine::GameObject& object, const engine::ContentReader& reader);
};
