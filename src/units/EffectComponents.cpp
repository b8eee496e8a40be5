/*
 * Looks up a reader by each entry's type name and lets it add the component to the given object,
 * in file order.
 */
#include "units/EffectComponents.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentTypes.h"

void EffectComponents::Read(engine::GameObject& object, const engine::ContentReader& reader) {
    static const engine::ComponentTypes types;
    for (const engine::ContentReader& entry : reader.Array("components")) {
        const std::string type = entry.RequireString("type");
        const engine::ComponentTypes::Reader* read = types.Find(type);
        // An unknown type ends the reading with an error; components from earlier entries are
        // already on the object.
        if (!read) throw entry.Error("type", "unknown component type \"" + type + "\"");
        // The type names the reader; the component sees only its own fields.
        nlohmann::json fields = entry.Json();
        fields.erase("type");
        (*read)(object, engine::ContentReader(fields, entry.File(), entry.Path()));
    }
}
