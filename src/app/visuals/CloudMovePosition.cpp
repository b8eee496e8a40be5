#include "app/visuals/CloudMovePosition.h"

#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void CloudMovePosition::Describe(engine::Fields& f) {
    f.number("speedInMetersPerSecond", speedInMetersPerSecond, {-100, 100});
}

void CloudMovePosition::Update() { transform().localPosition.x -= speedInMetersPerSecond * engine::Time::deltaTime(); }
