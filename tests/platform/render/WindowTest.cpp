// The window layer without a display: letterbox maths, event translation from hand-made SDL
// events, and opening a window on SDL's headless driver.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/render/SdlRenderer.h"
#include "platform/window/Letterbox.h"
#include "platform/window/SdlEventTranslator.h"
#include "platform/window/Window.h"

namespace engine {
namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
public:
    // Remembers the present value, then sets the new one; a null value clears the variable. The
    // old text is copied into a string before the change, because setenv and unsetenv may
    // invalidate what getenv returned.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Undone in reverse, so a variable set twice ends at its first value. If it was unset and
        // then became "a" and "b", the list holds nothing and "a"; going backwards restores "a"
        // and then clears it.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

private:
    // Name and earlier value, in the order of the Set calls. No value means the variable did not
    // exist, which is different from being empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

struct PictureCase {
    std::string name;
    int windowWidth, windowHeight;
    ScreenSize picture;
};

// Feeds the computed picture size into a Letterbox for the same window, so the two calculations
// are checked against each other as well as against the table.
class WindowPicture : public ::testing::TestWithParam<PictureCase> {};

// The picture keeps its height and takes the window's shape, so it fills the window.
TEST_P(WindowPicture, KeepsItsHeightAndTakesTheWindowsShape) {
    const PictureCase& c = GetParam();
    const ScreenSize picture = Window::PictureSizeFor(c.windowWidth, c.windowHeight, 720);
    EXPECT_EQ(picture.width, c.picture.width);
    EXPECT_EQ(picture.height, c.picture.height);
    const Letterbox box(c.windowWidth, c.windowHeight, picture.width, picture.height);
    // The picture's width is rounded to whole pixels, so the view may miss the window's width by
    // one.
    EXPECT_LE(std::abs(box.View().width - c.windowWidth), 1) << "no bars";
    EXPECT_EQ(box.View().height, c.windowHeight);
}

// The width is 720 * windowWidth / windowHeight, rounded to the nearest pixel. 1024 x 768 gives
// 960, and 2560 x 1080 gives 1706.67, so 1707.
INSTANTIATE_TEST_SUITE_P(Shapes, WindowPicture,
                         ::testing::Values(PictureCase{"Wide", 1280, 720, {1280, 720}},
                                           PictureCase{"FourByThree", 1024, 768, {960, 720}},
                                           PictureCase{"SixteenByTen", 1680, 1050, {1152, 720}},
                                           PictureCase{"UltraWide", 2560, 1080, {1707, 720}},
                                           PictureCase{"Phone", 2340, 1080, {1560, 720}},
                                           PictureCase{"Portrait", 720, 1280, {405, 720}}),
                         [](const auto& info) { return info.param.name; });

TEST(WindowPicture, AWindowWithNoAreaGetsASquarePicture) {
    EXPECT_EQ(Window::PictureSizeFor(0, 0, 720), (ScreenSize{720, 720}));
    // A height of zero is raised to 1, and the width follows from the window's shape: 1280 / 720
    // is 1.78, rounded to 2.
    EXPECT_EQ(Window::PictureSizeFor(1280, 720, 0), (ScreenSize{2, 1}));
}

TEST(Letterbox, WideWindowGetsBarsLeftAndRight) {
    // The scale is the smaller of 1920 / 1280 and 720 / 720, so 1. The 640 columns left over are
    // split into two bars of 320.
    Letterbox box(1920, 720, 1280, 720);
    EXPECT_FLOAT_EQ(box.Scale(), 1);
    EXPECT_EQ(box.View().x, 320);
    EXPECT_EQ(box.View().y, 0);
    EXPECT_EQ(box.View().width, 1280);
    EXPECT_EQ(box.View().height, 720);
}

TEST(Letterbox, TallWindowGetsBarsAboveAndBelow) {
    // Here the width decides: 640 / 1280 is 0.5. The picture is then 360 rows high, and half of
    // the other 360 goes above it.
    Letterbox box(640, 720, 1280, 720);
    EXPECT_FLOAT_EQ(box.Scale(), 0.5f);
    EXPECT_EQ(box.View().x, 0);
    EXPECT_EQ(box.View().y, 180);
    EXPECT_EQ(box.View().height, 360);
}

TEST(Letterbox, WindowPointsBecomeBottomLeftLogicalPoints) {
    Letterbox box(640, 720, 1280, 720);  // scale 0.5, picture rows 180..540
    // Window y runs down and logical y runs up, so y is (540 - windowY) / 0.5. Row 540, the
    // picture's lower edge, becomes 0 and row 180 becomes 720.
    EXPECT_EQ(box.ToLogical({0, 540}), (Vec2{0, 0}));
    EXPECT_EQ(box.ToLogical({640, 180}), (Vec2{1280, 720}));
    EXPECT_EQ(box.ToLogical({320, 360}), (Vec2{640, 360}));
    // Row 600 gives -120: points on a bar are not clamped, so callers can tell that they missed
    // the picture.
    EXPECT_LT(box.ToLogical({10, 600}).y, 0);  // on the lower bar
}

SDL_Event KeyEvent(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// "which" names the device. SDL puts SDL_TOUCH_MOUSEID there for mouse events it makes from
// touches; the default 0 stands for an ordinary mouse.
SDL_Event MouseButton(int x, int y, uint8_t button, bool down, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1 with y down, unlike the
// pixels of mouse events.
SDL_Event Finger(uint32_t type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// GoogleTest builds a new fixture for each test, so held keys and finger numbers don't carry over
// from one to the next.
class EventTranslation : public ::testing::Test {
protected:
    // The window and the picture are both 1280 x 720, so the letterbox only flips y. The size is
    // passed as well because finger fractions need it.
    void Send(const SDL_Event& e) { translator.Apply(e, input, box, 1280, 720); }
    SdlEventTranslator translator;
    Input input;
    Letterbox box{1280, 720, 1280, 720};
};

TEST_F(EventTranslation, KeysMapToTheInputModel) {
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_a, Key::A},           {SDLK_z, Key::Z},         {SDLK_0, Key::ALPHA0},    {SDLK_9, Key::ALPHA9},
        {SDLK_ESCAPE, Key::ESCAPE}, {SDLK_F11, Key::F11},     {SDLK_SPACE, Key::SPACE}, {SDLK_LEFT, Key::LEFT_ARROW},
        {SDLK_EQUALS, Key::PLUS},   {SDLK_KP_MINUS, Key::MINUS}, {SDLK_RCTRL, Key::RIGHT_CONTROL},
    };
    // Several SDL keys may share one Key: "=" counts as PLUS without shift, and the keypad's minus
    // as MINUS. Keys outside the model give no value.
    for (const auto& [sdl, key] : cases) EXPECT_EQ(SdlEventTranslator::KeyFor(sdl), key) << sdl;
    EXPECT_EQ(SdlEventTranslator::KeyFor(SDLK_CAPSLOCK), std::nullopt);
}

TEST_F(EventTranslation, PressHoldRelease) {
    Send(KeyEvent(SDLK_ESCAPE, true));
    EXPECT_TRUE(input.GetKeyDown(Key::ESCAPE));
    // Starting a frame ends the "pressed just now" state but keeps the key held. The auto-repeat
    // that follows must not bring that state back.
    input.BeginFrame();
    Send(KeyEvent(SDLK_ESCAPE, true, true));  // auto-repeat is not a new press
    EXPECT_FALSE(input.GetKeyDown(Key::ESCAPE));
    EXPECT_TRUE(input.GetKey(Key::ESCAPE));
    Send(KeyEvent(SDLK_ESCAPE, false));
    EXPECT_TRUE(input.GetKeyUp(Key::ESCAPE));
}

TEST_F(EventTranslation, MouseYIsFlippedAndTheLeftButtonIsTheFirstTouch) {
    Send(MouseButton(100, 20, SDL_BUTTON_LEFT, true));
    // 720 - 20 = 700, as the input model counts y from the bottom.
    EXPECT_EQ(input.MousePosition(), (Vec2{100, 700}));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 700}));
    Send(MouseButton(100, 20, SDL_BUTTON_RIGHT, true));
    EXPECT_TRUE(input.GetMouseButton(1));
}

TEST_F(EventTranslation, MouseEventsMadeFromTouchesAreIgnored) {
    // The touch itself arrives as a finger event, so accepting this copy too would count one tap
    // twice.
    Send(MouseButton(10, 10, SDL_BUTTON_LEFT, true, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(EventTranslation, FingersBecomeNumberedTouches) {
    input.SetTouchSupported(true);
    // SDL's finger ids are arbitrary, so touches get the lowest free number instead: 9001 becomes
    // 0 and 77 becomes 1. The position (0.25, 0.5) is 0.25 * 1280 = 320 across and 360 up.
    Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 77, 0.75f, 0.0f));
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{320, 360}));
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).position, (Vec2{960, 720}));
    Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    input.BeginFrame();
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));  // takes the freed number
    // The newest touch is the last in the list, so it is found by count and not by its number.
    EXPECT_EQ(input.GetTouch(input.TouchCount() - 1).fingerId, 0);
}

// Key-up events may go to another window once focus is lost, so whatever is held must be released
// at that moment or it would stay down.
TEST_F(EventTranslation, LosingFocusReleasesHeldKeys) {
    Send(KeyEvent(SDLK_d, true));
    Send(MouseButton(5, 5, SDL_BUTTON_LEFT, true));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    EXPECT_FALSE(input.HasFocus());
    EXPECT_FALSE(input.GetKey(Key::D));
    EXPECT_FALSE(input.GetMouseButton(0));
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Send(focus);
    EXPECT_TRUE(input.HasFocus());
}

// The argument is the driver in use. The answer for "dummy" changes once SDL_VIDEODRIVER names it,
// because a headless driver that was asked for is accepted and one SDL fell back to is not.
TEST(Window, HeadlessDriverPickedBySdlMeansNoDisplay) {
    ScopedEnvironment env;
    env.Set("SDL_VIDEODRIVER", nullptr);
    EXPECT_NE(Window::NoDisplayReason("offscreen"), "");
    EXPECT_NE(Window::NoDisplayReason("dummy"), "");
    EXPECT_EQ(Window::NoDisplayReason("x11"), "");
    env.Set("SDL_VIDEODRIVER", "dummy");
    EXPECT_EQ(Window::NoDisplayReason("dummy"), "");
}

TEST(Window, OpenWithoutADisplayLogsAndFails) {
    ScopedEnvironment env;
    // With neither an X11 nor a Wayland display named, and no driver requested, SDL has no screen
    // to open. The environment object is declared before the window, so it is restored only after
    // the window is gone.
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", nullptr);
    LogCapture log;
    Window window;
    EXPECT_FALSE(window.Open());
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(log.Contains("[Window] Can't open a window"));
    Input input;
    window.PumpEvents(input);  // harmless on a closed window
    EXPECT_FALSE(window.QuitRequested());
    // A renderer can't be made for a window that failed to open; Create answers with null.
    EXPECT_EQ(SdlRenderer::Create(window), nullptr);
}

TEST(Window, RequestedHeadlessDriverOpensAndPresents) {
    ScopedEnvironment env;
    env.Set("SDL_VIDEODRIVER", "dummy");
    Window window;
    WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    // The window is 16:9, so 180 logical rows need 180 * 640 / 360 = 320 columns, the width
    // checked below.
    settings.logicalHeight = 180;
    settings.vsync = false;
    ASSERT_TRUE(window.Open(settings));
    auto renderer = SdlRenderer::Create(window);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Width(), 320) << "as wide as the window's shape makes 180 rows";
    DrawList list;
    list.AddFilledRect({0, 0, 100, 100}, Color{1, 0, 0, 1}, {}, DrawSpace::SCREEN);
    renderer->Render(list, Camera(320, 180));
    renderer->Present();
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    // SDL copies the event into its queue, and both pushed events wait there until the single
    // PumpEvents call below reads them.
    SDL_PushEvent(&f11);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Input input;
    window.PumpEvents(input);
    // F11 does two things: it reaches the input model like any other key and also switches the
    // window to fullscreen.
    EXPECT_TRUE(input.GetKeyDown(Key::F11));
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_TRUE(window.QuitRequested());
    // The renderer was made for this window, so it has to go before the window closes.
    renderer.reset();
    window.Close();
}

}  // namespace
}  // namespace engine
