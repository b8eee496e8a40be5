#pragma once
// Reads a string field that names one entry of a fixed table (an easing, a property), with
// the same kind of error as the content reader's own enums, and rejects misspelt field names.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ContentReader.h"

namespace engine {

class ContentNames {
public:
    template <class E, size_t N>
    static E Require(const ContentReader& reader, std::string_view field,
                     const std::pair<std::string_view, E> (&table)[N]) {
        const std::string name = reader.RequireString(field);
        std::string known;
        for (const auto& [entry, value] : table) {
            if (entry == name) return value;
            known += (known.empty() ? "" : ", ") + std::string(entry);
        }
        throw reader.Error(field, "unknown value \"" + name + "\" (expected one of: " + known + ")");
    }

    template <class E, size_t N>
    static E Read(const ContentReader& reader, std::string_view field,
                  const std::pair<std::string_view, E> (&table)[N], E fallback) {
        return reader.Has(field) ? Require(reader, field, table) : fallback;
    }

    // A field that is not one of `allowed` is an error naming it (a typo would otherwise be
    // silently ignored).
    static void AllowOnly(const ContentReader& reader, std::initializer_list<std::string_view> allowed) {
        for (const std::string& key : reader.Keys()) {
            bool known = false;
            for (std::string_view name : allowed) known = known || key == name;
            if (!known) throw reader.Error(key, "unknown field");
        }
    }
};

}  // namespace engine
