/*
 * Checks how a JSON layout becomes a tree of game objects, and what error a bad layout gives. A
 * layout goes through a ContentReader into UiLayout, which builds the elements, attaches
 * components and links the parts they refer to; tests then look parts up by path. Later fixtures
 * add a UiStyle that supplies names, a table of bad layouts, a sweep over the number ranges that
 * components list, and a component registered by class name. Localization is static and is reset
 * around the tests. Errors are judged by field path, and in places by file and message, so
 * renaming a layout field breaks the tables here.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

#include "../../CaseNames.h"
#include "UiTestSupport.h"
#include "platform/ContentError.h"
#include "platform/ContentFields.h"
#include "platform/Fields.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedScrollRect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiStyle.h"

namespace engine {
namespace {

class UiLayoutTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UseFixtureContent();
        Localization::Reset();
        ASSERT_TRUE(Localization::SetLanguage("en"));
    }
    void TearDown() override { Localization::Reset(); }

    template <class T>
    static T& Part(GameObject& screen, std::string_view path) {
        GameObject* object = screen.FindChild(path);
        // A missing object is reported with its path and then ends in a throw: a reference has to
        // be returned, and the fatal gtest assertions work only in functions returning void.
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("missing component at " + std::string(path));
        return *component;
    }
    // CanvasBounds has its origin at the middle of the canvas, while taps use screen points
    // counted from the corner; half of 1280 x 720 is added to convert.
    static Vec2 ScreenCentre(GameObject& screen, std::string_view path) {
        return Part<RectTransform>(screen, path).CanvasBounds().Center() + Vec2{640, 360};
    }
};

TEST_F(UiLayoutTest, BuildsTheScreenWithItsComponentsAndReferences) {
    GameObject& screen = UiLayout::Load("UI/TestScreen", engine.world());
    engine.RunFrames(1);
    EXPECT_EQ(screen.name, "PauseMenu");
    const auto& layoutCanvas = *screen.GetComponent<UiCanvas>();
    EXPECT_EQ(layoutCanvas.sortingOrder, 5);
    EXPECT_EQ(layoutCanvas.sortingLayer, *SortingLayers().Find("UI"));

    const Rect panel = Part<RectTransform>(screen, "Panel").CanvasBounds();
    EXPECT_FLOAT_EQ(panel.width, 600);
    // A 600 wide panel centred on the canvas origin has its left edge at -300; the icon sits 20
    // further in, at -280.
    EXPECT_FLOAT_EQ(panel.x, -300);
    const Rect icon = Part<RectTransform>(screen, "Panel/Icon").CanvasBounds();
    EXPECT_FLOAT_EQ(icon.x, -280);
    EXPECT_FLOAT_EQ(icon.y + icon.height, 180);
    EXPECT_EQ(Part<Image>(screen, "Panel/Icon").shape, ImageShape::VECTOR);
    EXPECT_EQ(Part<Image>(screen, "Panel/Icon").vectorShape->primitives.size(), 2u);
    EXPECT_EQ(Part<Text>(screen, "Panel/Title").text(), "Play");
    EXPECT_EQ(Part<Text>(screen, "Panel/Resume/Label").text(), "Resume");
    EXPECT_FLOAT_EQ(Part<Image>(screen, "Dim").color.a, 128.0f / 255);

    auto& group = Part<ToggleGroup>(screen, "Panel/Stances");
    auto& attack = Part<Toggle>(screen, "Panel/Stances/Attack");
    auto& defend = Part<Toggle>(screen, "Panel/Stances/Defend");
    // A layout names such links by path; comparing addresses shows that they were resolved to the
    // objects of this very screen.
    EXPECT_EQ(attack.group(), &group);
    EXPECT_EQ(defend.group(), &group);
    EXPECT_EQ(defend.graphic, &Part<Image>(screen, "Panel/Stances/Defend/Check"));

    auto& volume = Part<Slider>(screen, "Panel/Volume");
    EXPECT_FLOAT_EQ(volume.value(), 5);
    EXPECT_EQ(volume.fillRect, &Part<RectTransform>(screen, "Panel/Volume/FillArea/Fill"));
    EXPECT_FLOAT_EQ(volume.fillRect->anchorMax.x, 0.5f);

    auto& list = Part<ScrollRect>(screen, "Panel/List");
    EXPECT_EQ(list.content, &Part<RectTransform>(screen, "Panel/List/Viewport/Content"));
    EXPECT_EQ(list.movementType, MovementType::CLAMPED);
    EXPECT_NE(screen.FindChild("Panel/List/Viewport")->GetComponent<RectMask>(), nullptr);

    EXPECT_EQ(Part<Animator>(screen, "Panel").CurrentState(), "Hidden");
    EXPECT_FLOAT_EQ(Part<CanvasGroup>(screen, "Panel").alpha, 0);
}

TEST_F(UiLayoutTest, TheBuiltScreenWorksWithThePointer) {
    GameObject& screen = UiLayout::Load("UI/TestScreen", engine.world());
    Part<Animator>(screen, "Panel").SetBool("IsVisible", true);
    int resumed = 0;
    Part<Button>(screen, "Panel/Resume").onClick.AddListener([&] { ++resumed; });
    // 40 frames give the animator time to bring the panel in before the first tap.
    engine.RunFrames(40);
    Tap(ScreenCentre(screen, "Panel/Resume"));
    EXPECT_EQ(resumed, 1);
    Tap(ScreenCentre(screen, "Panel/Resume/Label"));
    EXPECT_EQ(resumed, 2) << "the label lets the press through to its button";
    Tap(ScreenCentre(screen, "Panel/Stances/Defend"));
    EXPECT_FALSE(Part<Toggle>(screen, "Panel/Stances/Attack").isOn());
    EXPECT_TRUE(Part<Toggle>(screen, "Panel/Stances/Defend").isOn());
}

TEST_F(UiLayoutTest, ATemplateBuiltFromALayoutCopiesWithItsReferences) {
    auto holder = GameObject::CreateTemplate("Holder");
    // The layout is built under a template object rather than in the world and then copied in; the
    // copy's references must lead to its own children.
    GameObject& card = UiLayout::Build(Resources::Load("UI/TestScreen")->Reader(), *holder);
    GameObject& copy = engine.world().Instantiate(card);
    auto& attack = Part<Toggle>(copy, "Panel/Stances/Attack");
    EXPECT_EQ(attack.group(), copy.FindChild("Panel/Stances")->GetComponent<ToggleGroup>());
    EXPECT_EQ(Part<Slider>(copy, "Panel/Volume").handleRect,
              &Part<RectTransform>(copy, "Panel/Volume/HandleArea/Handle"));
}

// A style as a game fills one: a colour, a drawing, a control look and a behaviour by name.
class UiLayoutStyleTest : public UiLayoutTest {
protected:
    static constexpr Color GOLD{0.95f, 0.76f, 0.31f, 0.9f};

    // Members are initialised before this body runs, although they are declared further down, so
    // style and dot are ready for use. Filling the style in the constructor leaves the inherited
    // SetUp as it is.
    UiLayoutStyleTest() {
        style.SetColor("gold", GOLD);
        style.SetDrawing("dot", dot);
        UiStyle::Control look;
        look.colors.pressed = GOLD;
        // Records the name of each control the look is applied to, so a test can count the calls.
        look.extra = [this](GameObject& control) { styledControls.push_back(control.name); };
        style.SetControl("game", look);
        style.SetBehaviour("faded", [](GameObject& object) { object.AddComponent<CanvasGroup>().alpha = 0.5f; });
    }
    GameObject& Build(const char* json) {
        // The parsed JSON is a temporary; it lives until the end of this full expression, which
        // covers the whole Build call.
        return UiLayout::Build(ContentReader(ContentReader::Parse(json, "UI/Styled.json"), "UI/Styled.json"),
                               engine.world(), style);
    }

    UiStyle style;
    std::shared_ptr<const VectorShape> dot = std::make_shared<const VectorShape>();
    std::vector<std::string> styledControls;
};

TEST_F(UiLayoutStyleTest, NamesAreTakenFromTheStyle) {
    GameObject& screen = Build(R"({"name": "Screen", "image": {"color": "gold"}, "children": [
        {"name": "Icon", "image": {"drawing": "dot", "color": "#ff0000"}},
        {"name": "Play", "image": {}, "button": {"style": "game", "colors": {"normal": "gold"}}},
        {"name": "Plain", "image": {}, "button": {}},
        {"name": "Label", "text": {"text": "x", "color": "gold"}},
        {"name": "Faded", "behaviours": ["faded"]}]})");
    EXPECT_EQ(screen.GetComponent<Image>()->color, GOLD);
    EXPECT_EQ(Part<Image>(screen, "Icon").shape, ImageShape::VECTOR);
    EXPECT_EQ(Part<Image>(screen, "Icon").vectorShape, dot) << "the style's own drawing, not a copy";
    // A hex colour still works beside the style's names; without alpha digits it is opaque.
    EXPECT_EQ(Part<Image>(screen, "Icon").color, (Color{1, 0, 0, 1}));
    const ColorBlock& tints = Part<Button>(screen, "Play").colors;
    EXPECT_EQ(tints.pressed, GOLD) << "from the control look";
    EXPECT_EQ(tints.normal, GOLD) << "the layout's own colours override the look";
    EXPECT_EQ(Part<Button>(screen, "Plain").colors.pressed, ColorBlock{}.pressed);
    EXPECT_EQ(styledControls, std::vector<std::string>{"Play"}) << "the look's extra, once, on its control only";
    EXPECT_EQ(Part<Text>(screen, "Label").color, GOLD);
    EXPECT_FLOAT_EQ(Part<CanvasGroup>(screen, "Faded").alpha, 0.5f);
}

TEST_F(UiLayoutStyleTest, AnUnknownNameListsTheStylesNames) {
    try {
        Build(R"({"name": "Screen", "children": [{"name": "A", "image": {"color": "grey"}}]})");
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.field(), "children[0].image.color");
        EXPECT_NE(std::string(error.what()).find("\"grey\" (the style has: gold)"), std::string::npos) << error.what();
    }
}

TEST_F(UiLayoutTest, APartTheCodeNeedsIsAContentErrorWhenTheLayoutLacksIt) {
    GameObject& screen = UiLayout::Load("UI/TestScreen", engine.world());
    EXPECT_EQ(&UiLayout::Part<Button>(screen, "Panel/Resume", "UI/TestScreen"), &Part<Button>(screen, "Panel/Resume"));
    // The first path leads to nothing, the second to an element that has no Button; both must give
    // the same kind of error.
    for (const char* path : {"Panel/Missing", "Panel/Title"}) {
        try {
            UiLayout::Part<Button>(screen, path, "UI/TestScreen");
            FAIL() << path << " found";
        } catch (const ContentError& error) {
            // The layout is passed by its resource name, and the error adds the .json ending.
            EXPECT_EQ(error.file(), "UI/TestScreen.json");
            EXPECT_EQ(error.field(), path);
        }
    }
}

// One bad layout and the path of the field that must be blamed for it.
struct LayoutError {
    const char* json;
    const char* field;
};

// UiLayoutTest already derives from the gtest base class, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class UiLayoutErrors : public UiLayoutTest, public ::testing::WithParamInterface<LayoutError> {};

TEST_P(UiLayoutErrors, NameTheFileAndFieldAndLeaveNothingBehind) {
    const nlohmann::json json = ContentReader::Parse(GetParam().json, "UI/Broken.json");
    // Counted before the build, to show afterwards that a layout which fails halfway removes the
    // elements it had already made.
    const size_t objects = engine.world().ObjectCount();
    try {
        UiLayout::Build(ContentReader(json, "UI/Broken.json"), engine.world());
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "UI/Broken.json");
        EXPECT_EQ(error.field(), GetParam().field) << error.what();
    }
    // Destroyed objects get a frame to be removed before the count is compared.
    engine.RunFrames(1);
    EXPECT_EQ(engine.world().ObjectCount(), objects);
}

// Indexes and names chain into the path: an unknown key in the first child gives
// children[0].colour. The names gold, dot, game and faded are those of the style fixture above; no
// style is passed here, so they are unknown and must fail. Some fields occur in two rows, so the
// index is passed along to tell the case names apart.
INSTANTIATE_TEST_SUITE_P(
    Table, UiLayoutErrors,
    ::testing::Values(
        LayoutError{R"({"size": [1, 1]})", "name"},
        LayoutError{R"({"name": "A", "children": [{"name": "B", "colour": "#ffffff"}]})", "children[0].colour"},
        LayoutError{R"({"name": "A", "anchor": "middle"})", "anchor"},
        LayoutError{R"({"name": "A", "image": {"color": "red"}})", "image.color"},
        LayoutError{R"({"name": "A", "image": {"fill": "radial", "fillAmount": 2}})", "image.fillAmount"},
        LayoutError{R"({"name": "A", "text": {"size": 1e30}})", "text.size"},
        LayoutError{R"({"name": "A", "rotation": 3.4e38})", "rotation"},
        LayoutError{R"({"name": "A", "canvasGroup": {"alpha": 9}})", "canvasGroup.alpha"},
        LayoutError{R"({"name": "A", "image": {"shapes": [{"type": "circle", "radius": 0, "fill": "#ffffff"}]}})",
                    "image.shapes[0].radius"},
        LayoutError{R"({"name": "A", "image": {"texture": "UI/none.png"}})", "image.texture"},
        LayoutError{R"({"name": "A", "text": {"text": "x", "term": "Menu/Play"}})", "text.term"},
        LayoutError{R"({"name": "A", "canvas": {"sortingLayer": "Front"}})", "canvas.sortingLayer"},
        LayoutError{R"({"name": "A", "scrollRect": {"horizontal": false}})", "scrollRect.content"},
        LayoutError{R"({"name": "A", "scrollRect": {"content": "Missing"}})", "scrollRect.content"},
        LayoutError{R"({"name": "A", "children": [{"name": "T", "toggle": {"group": ".."}}]})",
                    "children[0].toggle.group"},
        LayoutError{R"({"name": "A", "slider": {"min": 5, "max": 5}})", "slider.max"},
        LayoutError{R"({"name": "A", "animator": {"controller": {"states": []}}})", "animator.controller.states"},
        LayoutError{R"({"name": "A", "text": {"color": "gold"}})", "text.color"},
        LayoutError{R"({"name": "A", "button": {"colors": {"pressed": "gold"}}})", "button.colors.pressed"},
        LayoutError{R"({"name": "A", "image": {"drawing": "dot"}})", "image.drawing"},
        LayoutError{R"({"name": "A", "image": {"drawing": "dot", "shapes": []}})", "image.drawing"},
        LayoutError{R"({"name": "A", "toggle": {"style": "game"}})", "toggle.style"},
        LayoutError{R"({"name": "A", "children": [{"name": "B", "behaviours": ["faded"]}]})",
                    "children[0].behaviours[0]"}),
    [](const auto& info) { return casenames::CaseName(info.index, info.param.field); });

// The numbers a UI component lists in its Describe, with the top of each range.
struct ListedNumbers : Fields {
    // One listed number: the field's name and a value that its range does not allow.
    struct Top {
        std::string field;
        nlohmann::json above;  // a value just over the top
    };
    std::vector<Top> tops;
    void number(std::string_view name, float&, Range range) override {
        // Adds the larger of 1 and the maximum's own size: 360 gives 720, 1 gives 2 and 0 gives 1.
        // A plain 1 would be lost to float rounding on a large maximum such as 1e9.
        tops.push_back({std::string(name), range.max + std::max(1.0f, std::abs(range.max))});
    }
    void number(std::string_view name, int32_t&, IntRange range) override {
        // Widened to 64 bits first, since 2147483647 + 1 would overflow an int32_t.
        tops.push_back({std::string(name), static_cast<int64_t>(range.max) + 1});
    }
};

// One component to sweep: how a layout names it, the fields it cannot do without, and how to find
// it on the built object.
struct ListedCase {
    const char* element;  // the element's field naming the component
    const char* fields;   // what the element needs besides the numbers
    std::function<Component*(GameObject&)> component;
};

template <class T>
std::function<Component*(GameObject&)> Find() {
    // The typed pointer is converted to Component*, so one table can hold lookups for different
    // classes.
    return [](GameObject& object) -> Component* { return object.GetComponent<T>(); };
}

class UiLayoutRanges : public UiLayoutTest, public ::testing::WithParamInterface<ListedCase> {};

// A layout reads each component's own field list, so every number it lists keeps the range
// written there: a value over the top of each is an error naming that field.
TEST_P(UiLayoutRanges, AreThoseTheComponentLists) {
    const nlohmann::json part = nlohmann::json::parse(GetParam().fields);
    const auto build = [&](const nlohmann::json& fields) -> GameObject& {
        // A layout of one element, such as A with an image part. The reference returned is to an
        // object in the world, not to this local JSON.
        const nlohmann::json layout = {{"name", "A"}, {GetParam().element, fields}};
        return UiLayout::Build(ContentReader(layout, "UI/Ranges.json"), engine.world());
    };
    ListedNumbers listed;
    // A valid build comes first, so that the component can list its own numbers through Describe;
    // a number added there is then covered without a change here.
    GetParam().component(build(part))->Describe(listed);
    // Without this, an empty list would let the test pass with nothing checked.
    ASSERT_FALSE(listed.tops.empty());
    for (const ListedNumbers::Top& top : listed.tops) {
        // Starts again from the valid fields, so that only one number is out of range at a time.
        nlohmann::json over = part;
        over[top.field] = top.above;
        try {
            build(over);
            // Non-fatal, so the loop goes on to the remaining fields.
            ADD_FAILURE() << top.field << " = " << top.above << " accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.field(), std::string(GetParam().element) + "." + top.field);
            EXPECT_NE(std::string(error.what()).find("must be between"), std::string::npos) << error.what();
        }
    }
}

// The two scroll views need a content part even for this sweep; the path "." names the element
// itself, which spares a child.
INSTANTIATE_TEST_SUITE_P(
    Components, UiLayoutRanges,
    testing::Values(ListedCase{"canvas", "{}", Find<UiCanvas>()}, ListedCase{"canvasGroup", "{}", Find<CanvasGroup>()},
                    ListedCase{"image", "{}", Find<Image>()}, ListedCase{"text", "{}", Find<Text>()},
                    ListedCase{"slider", "{}", Find<Slider>()},
                    ListedCase{"scrollRect", R"({"content": "."})", Find<ScrollRect>()},
                    ListedCase{"pagedScrollRect", R"({"content": "."})", Find<PagedScrollRect>()},
                    ListedCase{"eventSystem", "{}", Find<EventSystem>()}),
    [](const auto& info) { return std::string(info.param.element); });


// A game component a layout names by class: a spinner that points at a part of its element.
struct Spinner : ComponentOf<Spinner> {
    float turnSpeed = 1;
    GameObject* hub = nullptr;

    // ContentFields::Read goes through this list: number carries the range that a layout's value
    // must keep, and child turns a path into an object below the element.
    void Describe(Fields& f) override {
        f.number("turnSpeed", turnSpeed, {-360, 360});
        f.child("hub", hub);
    }
};

class UiLayoutComponentsTest : public UiLayoutTest {
protected:
    void SetUp() override {
        UiLayoutTest::SetUp();
        // Layouts use this name as the class of an entry; the callback then adds the component to
        // the element and fills its fields from that entry.
        UiLayout::RegisterComponent("Spinner", [](GameObject& object, const ContentReader& entry) {
            ContentFields::Read(object.AddComponent<Spinner>(), entry);
        });
    }
    GameObject& Build(const std::string& json) {
        return UiLayout::Build(ContentReader(ContentReader::Parse(json, "UI/Spun.json"), "UI/Spun.json"), engine.world());
    }
};

TEST_F(UiLayoutComponentsTest, AnElementTakesTheListedComponentsWithTheirFieldsAndParts) {
    GameObject& screen = Build(R"({"name": "Screen", "children": [{"name": "Wheel",
        "components": [{"class": "Spinner", "turnSpeed": 90, "hub": "Hub"}],
        "children": [{"name": "Hub"}]}]})");
    const Spinner& spinner = Part<Spinner>(screen, "Wheel");
    EXPECT_FLOAT_EQ(spinner.turnSpeed, 90);
    EXPECT_EQ(spinner.hub, screen.FindChild("Wheel/Hub")) << "the element's own children are built first";
    EXPECT_EQ(screen.GetComponent<Spinner>(), nullptr);
}

// One bad components value, the field to blame and a piece of text the message must contain.
struct ComponentError {
    const char* entry;
    const char* field;
    const char* says;
};

class UiLayoutComponentErrors : public UiLayoutComponentsTest, public ::testing::WithParamInterface<ComponentError> {};

TEST_P(UiLayoutComponentErrors, NameTheFileTheFieldAndTheProblem) {
    try {
        // The entry is set into an open layout: [{}] gives a child Wheel whose components are
        // [{}], and the tail closes that child, the list of children and the screen.
        Build(std::string(R"({"name": "Screen", "children": [{"name": "Wheel", "components": )") + GetParam().entry + "}]}");
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "UI/Spun.json");
        EXPECT_EQ(error.field(), GetParam().field) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
    }
}

// The errors fall on different depths: a bad number or hub names its field in the entry, an
// unknown or absent class names the class field, and a value that is not an array or holds more
// than 16 entries names the list itself.
INSTANTIATE_TEST_SUITE_P(
    Table, UiLayoutComponentErrors,
    ::testing::Values(
        ComponentError{R"([{"class": "Spinner", "turnSpeed": 400}])", "children[0].components[0].turnSpeed",
                       "between -360 and 360"},
        ComponentError{R"([{"class": "Spinnr"}])", "children[0].components[0].class", "\"Spinnr\" (known: "},
        ComponentError{R"([{"turnSpeed": 1}])", "children[0].components[0].class", "missing"},
        ComponentError{R"([{"class": "Spinner", "hub": "Axle"}])", "children[0].components[0].hub", "Axle"},
        ComponentError{R"({"class": "Spinner"})", "children[0].components", "array"},
        ComponentError{R"([{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}])",
                       "children[0].components", "at most 16"}),
    [](const auto& info) { return casenames::CaseName(info.index, info.param.says); });

}  // namespace
}  // namespace engine
