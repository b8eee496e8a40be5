#include "platform/render/TexelSpans.h"

#include <algorithm>

namespace engine {

TexelSpans::TexelSpans(const Texture& texture) : width(texture.Width()), rows(static_cast<size_t>(texture.Height())) {
    for (int y = 0; y < texture.Height(); ++y) {
        const uint32_t* row = texture.Row(y);
        const uint32_t* first = std::find_if(row, row + width, [](uint32_t p) { return p != 0; });
        if (first == row + width) {
            rows[y] = {width, -1};
            continue;
        }
        int last = width - 1;
        while (row[last] == 0) --last;
        rows[y] = {static_cast<int>(first - row), last};
    }
}

TexelSpans::Columns TexelSpans::Union(int top, int bottom) const {
    Columns all{INT32_MAX, -1};
    for (int y = top; y <= bottom; ++y) {
        all.first = std::min(all.first, rows[y].first);
        all.last = std::max(all.last, rows[y].last);
    }
    return all;
}

}  // namespace engine
