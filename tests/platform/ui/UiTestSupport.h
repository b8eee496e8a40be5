#pragma once
// A small headless stage for the user-interface tests: an engine with an event system and an
// overlay canvas whose units are screen pixels with the origin at the bottom-left, plus
// helpers that press, drag and release the mouse through the input model.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"

namespace engine::uitest {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine.world().Create("EventSystem").AddComponent<EventSystem>();
        canvas = &MakeCanvas("Canvas");
    }
    ~UiTest() override {
        if (previousRoot) Resources::SetRoot(*previousRoot);
    }

    // Reads content from tests/fixtures/ui/content until the test ends.
    void UseFixtureContent() {
        if (!previousRoot) previousRoot = Resources::Root();
        Resources::SetRoot(std::filesystem::path(STATUEFALL_FIXTURES_DIR) / "ui" / "content");
    }

    Input& input() { return engine.input(); }
    GameObject& root() { return canvas->gameObject(); }

    UiCanvas& MakeCanvas(std::string name, int sortingOrder = 0) {
        GameObject& object = engine.world().Create(std::move(name));
        object.AddComponent<RectTransform>().pivot = {0, 0};
        auto& made = object.AddComponent<UiCanvas>();
        made.scaleMode = CanvasScaleMode::CONSTANT_PIXEL_SIZE;
        made.sortingOrder = sortingOrder;
        return made;
    }

    // A child pinned to its parent's bottom-left corner, covering `area` from there.
    static RectTransform& Element(GameObject& parent, std::string name, Rect area) {
        auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.pivot = {0, 0};
        rect.anchoredPosition = {area.x, area.y};
        rect.sizeDelta = {area.width, area.height};
        return rect;
    }

    static Button& MakeButton(GameObject& parent, std::string name, Rect area, int& clicks) {
        GameObject& object = Element(parent, std::move(name), area).gameObject();
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    void Press(Vec2 at) {
        input().SetMousePosition(at);
        input().SetMouseButton(0, true);
        engine.RunFrames(1);
    }
    void MoveTo(Vec2 at) {
        input().SetMousePosition(at);
        engine.RunFrames(1);
    }
    void Release(Vec2 at) {
        input().SetMousePosition(at);
        input().SetMouseButton(0, false);
        engine.RunFrames(1);
    }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    // Presses, moves in equal steps one frame each, and releases at the end the frame after.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
    }

    Engine engine;
    UiCanvas* canvas = nullptr;

private:
    std::optional<std::filesystem::path> previousRoot;
};

}  // namespace engine::uitest
