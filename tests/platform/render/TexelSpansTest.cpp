#include <gtest/gtest.h>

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
