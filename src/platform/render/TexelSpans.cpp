/*
 * Builds a sparse table of the rows' non-empty column ranges. The constructor scans the rows, then
 * doubles the run length level by level; Union joins two entries of one level, which may overlap
 * because a minimum and a maximum don't mind counting a row twice.
 */
#include "platform/render/TexelSpans.h"

#include <algorithm>
#include <bit>

namespace engine {

TexelSpans::TexelSpans(const Texture& texture) : width(texture.Width()) {
    std::vector<Columns> rows(static_cast<size_t>(texture.Height()));
    for (int y = 0; y < texture.Height(); ++y) {
        const uint32_t* row = texture.Row(y);
        const uint32_t* first = std::find_if(row, row + width, [](uint32_t p) { return p != 0; });
        if (first == row + width) {
            // Neutral in Join: min with width and max with -1 leave the other range as it is.
            rows[y] = {width, -1};
            continue;
        }
        int last = width - 1;
        while (row[last] == 0) --last;
        rows[y] = {static_cast<int>(first - row), last};
    }
    unions.push_back(std::move(rows));
    // Ten rows give levels of 10, 9, 7 and 3 entries.
    for (size_t run = 2; run <= unions[0].size(); run *= 2) {
        // The push_back below can invalidate this reference, so the level is finished first.
        const std::vector<Columns>& below = unions.back();
        std::vector<Columns> level(unions[0].size() - run + 1);
        for (size_t y = 0; y < level.size(); ++y) level[y] = Join(below[y], below[y + run / 2]);
        unions.push_back(std::move(level));
    }
}

bool TexelSpans::Fits(const Texture& texture) const {
    const int height = unions.empty() ? 0 : static_cast<int>(unions[0].size());
    return texture.Width() == width && texture.Height() == height;
}

// Needs top <= bottom. Rows 3 to 8 are six rows, so level 2 serves: rows 3 to 6 joined with 5 to
// 8.
TexelSpans::Columns TexelSpans::Union(int top, int bottom) const {
    const unsigned rows = static_cast<unsigned>(bottom - top + 1);
    const int level = std::bit_width(rows) - 1;
    const std::vector<Columns>& unionsOf = unions[level];
    return Join(unionsOf[top], unionsOf[bottom + 1 - (1 << level)]);
}

TexelSpans::Columns TexelSpans::Join(Columns a, Columns b) { return {std::min(a.first, b.first), std::max(a.last, b.last)}; }

}  // namespace engine
