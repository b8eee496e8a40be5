/*
 * Reads a colour grade from JSON and tells whether a grade would change anything. FromJson starts
 * from a default grade and passes each default as the fallback for its field, so absent fields
 * stay as they were. The two readers check type and range and throw with the full path of the
 * field.
 */
#include "platform/render/ColorGrade.h"

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"

namespace engine {

namespace {

float ReadNumber(const nlohmann::json& object, const char* name, float fallback, float lo, float hi,
                 const std::string& file, const std::string& field) {
    if (!object.contains(name)) return fallback;
    const auto& value = object[name];
    // Field "colorGrade" and name "contrast" give "colorGrade.contrast" in the error.
    std::string where = field + "." + name;
    if (!value.is_number()) throw ContentError(file, where, "expected a number");
    float number = value.get<float>();
    // Both bounds are allowed: with a range of 0 to 4, 4 passes and 4.5 throws.
    if (number < lo || number > hi)
        throw ContentError(file, where, "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return number;
}

Color ReadColor(const nlohmann::json& object, const char* name, Color fallback, const std::string& file,
                const std::string& field) {
    if (!object.contains(name)) return fallback;
    const auto& value = object[name];
    Color color;
    // The type is tested first, so a number or null ends in a ContentError and not in the JSON
    // library's own type error.
    if (!value.is_string() || !Color::FromHex(value.get<std::string>().c_str(), color))
        throw ContentError(file, field + "." + name, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return color;
}

}  // namespace

bool ColorGrade::IsIdentity() const {
    // The tint's alpha and `vignetteSmoothness` are left out: grading does not use the alpha, and
    // the smoothness has no effect while the vignette is 0.
    return saturation == 1 && contrast == 1 && brightness == 1 && tint.r == 1 && tint.g == 1 && tint.b == 1 &&
           vignette == 0;
}

ColorGrade ColorGrade::FromJson(const nlohmann::json& object, const std::string& file, const std::string& field) {
    if (!object.is_object()) throw ContentError(file, field, "expected an object");
    ColorGrade grade;
    grade.saturation = ReadNumber(object, "saturation", grade.saturation, 0, 4, file, field);
    grade.contrast = ReadNumber(object, "contrast", grade.contrast, 0, 4, file, field);
    grade.brightness = ReadNumber(object, "brightness", grade.brightness, 0, 4, file, field);
    grade.tint = ReadColor(object, "tint", grade.tint, file, field);
    grade.vignette = ReadNumber(object, "vignette", grade.vignette, 0, 1, file, field);
    grade.vignetteSmoothness = ReadNumber(object, "vignetteSmoothness", grade.vignetteSmoothness, 0, 1, file, field);
    return grade;
}

}  // namespace engine
