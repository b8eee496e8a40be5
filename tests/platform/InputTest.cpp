/*
 * Feeds key, mouse and finger events to an Input by hand and checks what its queries report. A
 * setter shows at once, while BeginFrame starts the next frame and drops what lasts a single one:
 * key-down and key-up edges, touch movement and ended touches. Where BeginFrame falls between two
 * events therefore decides the result.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

using namespace engine;

namespace {

TEST(InputTest, KeyPressAndReleaseLastOneFrame) {
    Input input;
    input.SetKey(Key::ESCAPE, true);
    EXPECT_TRUE(input.GetKeyDown(Key::ESCAPE));
    EXPECT_TRUE(input.GetKey(Key::ESCAPE));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::ESCAPE));
    EXPECT_TRUE(input.GetKey(Key::ESCAPE));
    input.SetKey(Key::ESCAPE, false);
    EXPECT_TRUE(input.GetKeyUp(Key::ESCAPE));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyUp(Key::ESCAPE));
}

TEST(InputTest, MouseIsTheFirstTouchWithoutATouchScreen) {
    Input input;
    input.SetMousePosition({10, 10});
    input.SetMouseButton(0, true);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::BEGAN);
    input.BeginFrame();
    input.SetMousePosition({14, 13});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::MOVED);
    // The delta is the move since the last frame: (14, 13) minus (10, 10) is (4, 3).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{4, 3}));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::STATIONARY);
    input.SetMouseButton(0, false);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ENDED);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, WithATouchScreenTheMouseIsNotATouch) {
    Input input;
    input.SetTouchSupported(true);
    input.SetMouseButton(0, true);
    EXPECT_EQ(input.TouchCount(), 0);
    input.TouchDown(7, {1, 1});
    input.TouchDown(8, {5, 5});
    EXPECT_EQ(input.TouchCount(), 2);
    input.TouchUp(7, {2, 2});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    // Index and finger id differ: finger 7 left the list, so finger 8 moved to index 0.
    EXPECT_EQ(input.GetTouch(0).fingerId, 8);
}

TEST(InputTest, OutOfRangeMouseButtonsReadAsUp) {
    Input input;
    input.SetMouseButton(7, true);
    EXPECT_FALSE(input.GetMouseButton(7));
    EXPECT_FALSE(input.GetMouseButton(-1));
}

}  // namespace
