#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/TexelSpans.h"

namespace engine {
namespace {

// 6 x 5: row 0 empty, row 1 one texel at the left edge, row 2 two apart, row 3 the right edge,
// row 4 a texel whose only non-zero byte is a colour channel.
Texture Sparse() {
    Texture t(6, 5);
    t.Row(1)[0] = 0xff102030u;
    t.Row(2)[1] = 0x80404040u;
    t.Row(2)[4] = 0x01010101u;
    t.Row(3)[5] = 0xffffffffu;
    t.Row(4)[2] = 0x00000001u;
    return t;
}

struct UnionCase {
    const char* name;
    int top, bottom;
    int first, last;
};

void PrintTo(const UnionCase& c, std::ostream* out) { *out << c.name; }

class TexelSpansUnion : public ::testing::TestWithParam<UnionCase> {};

TEST_P(TexelSpansUnion, CoversTheNonZeroTexelsOfTheRows) {
    const UnionCase& c = GetParam();
    const TexelSpans::Columns columns = TexelSpans(Sparse()).Union(c.top, c.bottom);
    EXPECT_EQ(columns.first, c.first);
    EXPECT_EQ(columns.last, c.last);
}

INSTANTIATE_TEST_SUITE_P(Rows, TexelSpansUnion,
                         ::testing::Values(UnionCase{"leftEdge", 1, 1, 0, 0}, UnionCase{"twoApart", 2, 2, 1, 4},
                                           UnionCase{"rightEdge", 3, 3, 5, 5}, UnionCase{"colourByteOnly", 4, 4, 2, 2},
                                           UnionCase{"emptyAndLeftEdge", 0, 1, 0, 0},
                                           UnionCase{"threeRows", 1, 3, 0, 5}, UnionCase{"lastTwo", 3, 4, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every run of rows of a tall texture, against the texels themselves: the table's unions of
// two overlapping power-of-two runs must cover exactly the rows asked for.
TEST(TexelSpans, EveryRunOfRowsMatchesItsTexels) {
    constexpr int W = 9, H = 37;
    Texture t(W, H);
    for (int y = 0; y < H; ++y)
        if (y % 7 != 3) t.Row(y)[(y * 5) % W] = t.Row(y)[(y * 2 + 3) % W] = 0xff000000u | static_cast<uint32_t>(y);
    const TexelSpans spans(t);
    for (int top = 0; top < H; ++top)
        for (int bottom = top; bottom < H; ++bottom) {
            int first = W, last = -1;
            for (int y = top; y <= bottom; ++y)
                for (int x = 0; x < W; ++x)
                    if (t.At(x, y) != 0) first = std::min(first, x), last = std::max(last, x);
            const TexelSpans::Columns columns = spans.Union(top, bottom);
            ASSERT_EQ(columns.Empty(), last < first) << "rows " << top << " to " << bottom;
            if (last < first) continue;
            ASSERT_EQ(columns.first, first) << "rows " << top << " to " << bottom;
            ASSERT_EQ(columns.last, last) << "rows " << top << " to " << bottom;
        }
}

TEST(TexelSpans, AnEmptyRowHasNoColumns) {
    EXPECT_TRUE(TexelSpans(Sparse()).Union(0, 0).Empty());
    EXPECT_TRUE(TexelSpans(Texture(3, 2)).Union(0, 1).Empty());
    EXPECT_FALSE(TexelSpans(Sparse()).Union(0, 1).Empty());
}

TEST(TexelSpans, FitsOnlyATextureOfItsSize) {
    const TexelSpans spans(Sparse());
    EXPECT_TRUE(spans.Fits(Texture(6, 5)));
    EXPECT_FALSE(spans.Fits(Texture(5, 5)));
    EXPECT_FALSE(spans.Fits(Texture(6, 6)));
    EXPECT_FALSE(TexelSpans().Fits(Sparse()));
}

}  // namespace
}  // namespace engine
