#pragma once
// Makes the level template of a level name from its content file "Levels/" + name: the file's
// "class" picks the Level subclass (the plain battle when absent), which reads its fields.
#include <functional>
#include <memory>
#include <string>

#include "platform/GameObject.h"

class Level;

class LevelFactory {
public:
    using Maker = std::function<Level&(engine::GameObject&)>;

    // Scripted levels and the waves mode register their classes here.
    static void Register(const std::string& className, Maker maker);
    static std::unique_ptr<engine::GameObject> Load(const std::string& levelName);
};
