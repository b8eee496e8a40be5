/*
 * Blends two colours channel by channel and turns hex colour text into four floats in [0, 1].
 */
#include "platform/Math.h"

#include <cstring>
#include <cstdlib>

namespace engine {

Color Color::Lerp(Color from, Color to, float t) {
    t = mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8) return false;
    // strtoul alone would also take spaces, a sign or "0x", so each character is checked first.
    for (size_t i = 1; i <= length; ++i) {
        char c = text[i];
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    unsigned long value = std::strtoul(text + 1, nullptr, 16);
    // Six digits get an opaque alpha byte, so both lengths unpack alike: "#ff8000" becomes
    // 0xff8000ff, giving r 1, g 128/255, b 0, a 1.
    if (length == 6) value = (value << 8) | 0xff;
    out = {((value >> 24) & 0xff) / 255.0f, ((value >> 16) & 0xff) / 255.0f,
           ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f};
    return true;
}

}  // namespace engine
