#pragma once
// A level's full-screen look, applied to the finished world picture. Per pixel, in order:
//   saturation  c = L + (c - L) * saturation, L = 0.2126 r + 0.7152 g + 0.0722 b
//   contrast    c = (c - 0.5) * contrast + 0.5
//   brightness  c = c * brightness
//   tint        c = c * tint
//   clamp to [0, 1]
//   vignette    c = c * (1 - vignette * smoothstep(1 - vignetteSmoothness, 1, d)),
//               d = distance from the centre, 0 there and 1 at the corners.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/Math.h"

namespace engine {

struct ColorGrade {
    float saturation = 1;
    float contrast = 1;
    float brightness = 1;
    Color tint{1, 1, 1, 1};
    float vignette = 0;              // darkening at the corners, 0..1
    float vignetteSmoothness = 0.5f;  // how far in from the corners it fades, 0..1

    bool IsIdentity() const;
    // Missing fields keep their defaults; wrong types or values out of range throw ContentError
    // naming `file` and the field (prefixed by `field`).
    static ColorGrade FromJson(const nlohmann::json& object, const std::string& file,
                               const std::string& field = "colorGrade");
    bool operator==(const ColorGrade&) const = default;
};

}  // namespace engine
