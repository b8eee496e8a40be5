#pragma once
// The named sorting layers in drawing order. A layer's id is its rank, so comparing ids
// compares layers. Content names layers; code resolves a name once and keeps the id.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

class SortingLayers {
public:
    static constexpr const char* DEFAULT_LAYER = "Default";

    // Background, Default, Stage, Units, Effects, UI.
    SortingLayers();
    // Throws ContentError naming `file` and `field` when the list is empty, holds a non-string
    // or a repeated name, or lacks the "Default" layer.
    static SortingLayers FromJson(const nlohmann::json& names, const std::string& file,
                                  const std::string& field = "sortingLayers");

    std::optional<int> Find(std::string_view name) const;
    // The id of a layer that must exist; unknown names throw ContentError.
    int Require(std::string_view name, const std::string& file, const std::string& field) const;
    // A renderer's placement as content sets it: the optional "sortingLayer" (a name, default
    // "Default") and "sortingOrder" (an integer, default 0) of `object`, with the given depth.
    // Field names in errors are prefixed with `path` ("objects[3]" gives "objects[3].sortingLayer").
    SortKey ReadSortKey(const nlohmann::json& object, float z, const std::string& file, const std::string& path) const;
    int Default() const { return defaultId; }
    const std::string& Name(int id) const { return names.at(static_cast<size_t>(id)); }
    int Count() const { return static_cast<int>(names.size()); }

private:
    explicit SortingLayers(std::vector<std::string> layerNames);
    std::vector<std::string> names;
    int defaultId = 0;
};

}  // namespace engine
