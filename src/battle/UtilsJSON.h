#pragma once
// `Utils.JSON`: records to and from JSON text. A record type takes part by declaring its
// fields with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT: keys match the field names,
// keys without a field are ignored and missing keys keep the defaults. Malformed text, a
// value of the wrong type, or a file that cannot be read are raised to the caller.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Utils {

class JSON {
public:
    template <class T>
    static T Parse(const std::string& json) {
        return nlohmann::json::parse(json).get<T>();
    }

    template <class T>
    static T ParseFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        if (!file) throw std::runtime_error("cannot read " + path);
        std::ostringstream text;
        text << file.rdbuf();
        if (file.bad()) throw std::runtime_error("error while reading " + path);
        return Parse<T>(text.str());
    }

    template <class T>
    static std::string Stringify(const T& data, bool prettyPrint) {
        return nlohmann::json(data).dump(prettyPrint ? 4 : -1);
    }
};

}  // namespace Utils
