#pragma once
// A scenery: the three layers behind a battle (content/formats/scenery.md), kept in its own
// file under Scenery/ so that levels name it instead of carrying a copy. A named scenery is
// read once per content root and then shared by every level that names it; a level may still
// write a layer itself, which replaces that layer of the scenery (or adds one it lacks).
#include <memory>
#include <string_view>

#include "platform/ContentReader.h"
#include "platform/GameObject.h"

class Scenery {
public:
    // Templates in the battle object format; any of them may be absent.
    std::shared_ptr<const engine::GameObject> background, middleground, foreground;

    // The level's layers: those it writes itself over those of the scenery it names.
    static Scenery OfLevel(const engine::ContentReader& level);
    // The scenery of a resource ("Scenery/Meadow"), read once per content root.
    static std::shared_ptr<const Scenery> Load(std::string_view resourcePath);

private:
    // The layer fields of an object, the same in a level and a scenery file.
    static Scenery ReadLayers(const engine::ContentReader& reader);
    // Each layer of this one, or else of the other.
    Scenery Over(const Scenery& other) const;
};
