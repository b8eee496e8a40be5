#pragma once
// For each row of a texture, the columns from its first to its last texel that is not fully
// transparent (all four bytes zero). A rasterised shape is mostly padding and empty corners:
// the sampler uses this to skip, before any arithmetic, the pixels whose every tap is empty.
// Made from a finished texture; it does not follow later changes to the pixels.
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

class TexelSpans {
public:
    // Columns [first, last] of the union of some rows; first > last when all are empty.
    struct Columns {
        int first = 0, last = -1;
        bool Empty() const { return last < first; }
    };

    TexelSpans() = default;
    explicit TexelSpans(const Texture& texture);

    // Whether this table was made from a texture of that size.
    bool Fits(const Texture& texture) const;
    // The union of rows [top, bottom], both inside the texture, in constant time: a sampled row
    // of a rotated picture crosses many texel rows.
    Columns Union(int top, int bottom) const;

private:
    static Columns Join(Columns a, Columns b);

    int width = 0;
    // unions[k][y] covers rows [y, y + 2^k): two of one level cover any run of rows.
    std::vector<std::vector<Columns>> unions;
};

}  // namespace engine
