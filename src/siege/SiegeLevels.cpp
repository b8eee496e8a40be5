/*
 * Registers two level names, each with a factory that adds the matching component to the object it
 * is given and returns it.
 */
#include "siege/SiegeLevels.h"

#include "battle/LevelFactory.h"
#include "siege/Siege.h"
#include "siege/TestMode.h"

void SiegeLevels::Register() {
    LevelFactory::Register("Siege", [](engine::GameObject& object) -> Level& { return object.AddComponent<Siege>(); });
    LevelFactory::Register("TestMode", [](engine::GameObject& object) -> Level& { return object.AddComponent<TestMode>(); });
}
