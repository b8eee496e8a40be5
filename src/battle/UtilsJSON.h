#pragma once
// `Utils.JSON`: records to and from JSON text. A record type takes part by declaring its
// fields with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT: keys match the field names,
// keys without a field are ignored and missing keys keep the defaults. Malformed text, a
// value of the wrong type, or a file that cannot be read are raised to the caller.
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/CheckedFile.h"

namespace Utils {

class JSON {
public:
    template <class T>
    static T Parse(const std::string& json) {
        return nlohmann::json::parse(json).get<T>();
    }

    // Read as a hand-written override: a regular file of at most engine::CheckedFile::OVERRIDE_LIMIT.
    template <class T>
    static T ParseFile(const std::string& path) {
        std::string problem;
        std::optional<std::string> text = engine::CheckedFile::Read(path, engine::CheckedFile::OVERRIDE_LIMIT, problem);
        if (!text) throw std::runtime_error(path + ": " + problem);
        return Parse<T>(*text);
    }

    template <class T>
    static std::string Stringify(const T& data, bool prettyPrint) {
        return nlohmann::json(data).dump(prettyPrint ? 4 : -1);
    }
};

}  // namespace Utils
