#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/Math.h"

namespace engine {
namespace {

// A damage of 3e38 or a NaN from content must become a number to print, not undefined behaviour.
TEST(MathTest, TruncateToIntHoldsEveryFloatWithinIntsRange) {
    const struct {
        float value;
        int expected;
    } cases[] = {
        {0, 0},
        {12.9f, 12},
        {-12.9f, -12},
        {2147483520.0f, 2147483520},
        {2147483648.0f, INT32_MAX},
        {3.4e38f, INT32_MAX},
        {std::numeric_limits<float>::infinity(), INT32_MAX},
        {-2147483648.0f, INT32_MIN},
        {-std::numeric_limits<float>::infinity(), INT32_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(mathf::TruncateToInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace engine
