/*
 * Turns a level name into a template object owned by the caller. The content's class entry picks a
 * maker from a shared table, the maker attaches the component, and that component then takes its
 * values from the same reader. A class must be registered before a level naming it is loaded,
 * otherwise the load throws.
 */
#include "battle/LevelFactory.h"

#include <map>

#include "battle/Level.h"
#include "platform/ContentFields.h"
#include "platform/Resources.h"

namespace {
std::map<std::string, LevelFactory::Maker>& Makers() {
    // Built on first use, so a Register call made during another source file's static
    // initialisation still finds a live table.
    static std::map<std::string, LevelFactory::Maker> makers = {
        {"Level", [](engine::GameObject& object) -> Level& { return object.AddComponent<Level>(); }},
    };
    return makers;
}
}  // namespace

void LevelFactory::Register(const std::string& className, Maker maker) { Makers()[className] = std::move(maker); }

std::unique_ptr<engine::GameObject> LevelFactory::Load(const std::string& levelName) {
    std::shared_ptr<const engine::Resource> resource = engine::Resources::Load("Levels/" + levelName);
    const engine::ContentReader reader = resource->Reader();
    const std::string className = reader.String("class", "Level");
    auto maker = Makers().find(className);
    if (maker == Makers().end()) throw reader.Error("class", "unknown level class \"" + className + "\"");
    auto object = engine::GameObject::CreateTemplate(levelName);
    object->tag = "Level";
    Level& level = maker->second(*object);
    engine::ContentFields::Read(level, reader);
    level.ReadContent(reader);
    // Comes last because it judges the values that the two reads above have filled in.
    level.CheckLevelTypeNeeds(reader);
    return object;
}
