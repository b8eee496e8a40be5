/*
 * Builds a level's three background layers from its own fields and, if it names one, a shared
 * scenery. Both sources go through ReadLayers, and Over then picks layer by layer, with the
 * level's own first. Loaded sceneries stay in a cache for later levels.
 */
#include "battle/Scenery.h"

#include <map>
#include <string>

#include "battle/TemplateReader.h"
#include "platform/Resources.h"

namespace {

constexpr std::string_view SCENERY_FIELD = "scenery";
constexpr std::string_view SCENERY_FOLDER = "Scenery/";

std::shared_ptr<const engine::GameObject> ReadLayer(const engine::ContentReader& reader, std::string_view field,
                                                    const std::string& name) {
    if (!reader.Has(field)) return nullptr;
    return TemplateReader::Read(reader.RequireChild(field), name);
}

std::shared_ptr<const Scenery> Named(const engine::ContentReader& level) {
    const std::string name = level.RequireString(SCENERY_FIELD);
    // Checked before loading, so a wrong name is reported against the level's own field. The
    // prefix keeps a level from naming a resource of another kind.
    if (!name.starts_with(SCENERY_FOLDER) || !engine::Resources::Exists(name))
        throw level.Error(SCENERY_FIELD, "no scenery \"" + name + "\"");
    return Scenery::Load(name);
}

}  // namespace

Scenery Scenery::OfLevel(const engine::ContentReader& level) {
    const Scenery own = ReadLayers(level);
    return level.Has(SCENERY_FIELD) ? own.Over(*Named(level)) : own;
}

std::shared_ptr<const Scenery> Scenery::Load(std::string_view resourcePath) {
    struct Cached {
        std::shared_ptr<const engine::Resource> resource;
        std::shared_ptr<const Scenery> scenery;
    };
    static std::map<std::string, Cached, std::less<>> cache;
    std::shared_ptr<const engine::Resource> resource = engine::Resources::Load(resourcePath);
    auto found = cache.find(resourcePath);
    // An entry is valid only for the very resource object it was read from; a different one causes
    // a new read. The entry holds that resource, so its address cannot be reused by another.
    if (found != cache.end() && found->second.resource == resource) return found->second.scenery;
    const engine::ContentReader reader = resource->Reader();
    // Checked here and not in ReadLayers, because a level passes through there too and has other
    // fields.
    reader.AllowOnly({"backgroundTemplate", "middlegroundTemplate", "foregroundTemplate"});
    auto scenery = std::make_shared<const Scenery>(ReadLayers(reader));
    cache[std::string(resourcePath)] = {resource, scenery};
    return scenery;
}

Scenery Scenery::ReadLayers(const engine::ContentReader& reader) {
    return {ReadLayer(reader, "backgroundTemplate", "Background"), ReadLayer(reader, "middlegroundTemplate", "Middleground"),
            ReadLayer(reader, "foregroundTemplate", "Foreground")};
}

Scenery Scenery::Over(const Scenery& other) const {
    return {background ? background : other.background, middleground ? middleground : other.middleground,
            foreground ? foreground : other.foreground};
}
