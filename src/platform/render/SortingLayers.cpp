/*
 * Turns layer names into positions in an ordered list and reads sort keys from JSON. The
 * constructor taking names checks nothing, so FromJson validates the list before calling it. No
 * method changes the list afterwards, and the ids that Find, Require and ReadSortKey give are
 * plain indexes into it.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"

namespace engine {

SortingLayers::SortingLayers()
    : SortingLayers(std::vector<std::string>{"Background", "Default", "Stage", "Units", "Effects", "UI"}) {}

SortingLayers::SortingLayers(std::vector<std::string> layerNames) : names(std::move(layerNames)) {
    // Both callers pass a list that holds "Default", so the fallback to 0 stays unused; in the
    // built-in list the id is 1.
    defaultId = Find(DEFAULT_LAYER).value_or(0);
}

SortingLayers SortingLayers::FromJson(const nlohmann::json& list, const std::string& file, const std::string& field) {
    if (!list.is_array() || list.empty()) throw ContentError(file, field, "expected a non-empty list of layer names");
    std::vector<std::string> layerNames;
    for (size_t i = 0; i < list.size(); ++i) {
        // Errors about one element name its index, as in "sortingLayers[2]".
        std::string where = field + "[" + std::to_string(i) + "]";
        if (!list[i].is_string()) throw ContentError(file, where, "expected a layer name");
        std::string name = list[i].get<std::string>();
        if (std::find(layerNames.begin(), layerNames.end(), name) != layerNames.end())
            throw ContentError(file, where, "layer \"" + name + "\" is listed twice");
        layerNames.push_back(name);
    }
    if (std::find(layerNames.begin(), layerNames.end(), DEFAULT_LAYER) == layerNames.end())
        throw ContentError(file, field, "the \"Default\" layer is missing");
    return SortingLayers(std::move(layerNames));
}

// Exact, case-sensitive match by linear scan; the position found is the id.
std::optional<int> SortingLayers::Find(std::string_view name) const {
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

int SortingLayers::Require(std::string_view name, const std::string& file, const std::string& field) const {
    auto id = Find(name);
    if (!id) throw ContentError(file, field, "unknown sorting layer \"" + std::string(name) + "\"");
    return *id;
}

SortKey SortingLayers::ReadSortKey(const nlohmann::json& object, float z, const std::string& file,
                                  const std::string& path) const {
    std::string prefix = path.empty() ? "" : path + ".";
    SortKey key{defaultId, 0, z};
    // A "sortingLayer" that is present but null is an error, not a default: contains() is true and
    // the type check throws.
    if (object.contains("sortingLayer")) {
        const auto& layer = object["sortingLayer"];
        if (!layer.is_string()) throw ContentError(file, prefix + "sortingLayer", "expected a layer name");
        key.layer = Require(layer.get<std::string>(), file, prefix + "sortingLayer");
    }
    if (object.contains("sortingOrder")) {
        const auto& order = object["sortingOrder"];
        // Refuses 2.0 as well as "2", since the JSON library holds a number written with a
        // fraction as floating point.
        if (!order.is_number_integer()) throw ContentError(file, prefix + "sortingOrder", "expected an integer");
        key.order = order.get<int>();
    }
    return key;
}

}  // namespace engine
