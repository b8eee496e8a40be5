/*
 * Builds a tree of game objects from a layout element. Each Build call makes one short-lived
 * UiLayout, whose style, root and list of pending references are shared by the steps below.
 * BuildElement recurses through the tree, adding the rectangle, the components, the children and
 * then the registered game components. Links between elements are only queued by Refer on the way
 * and resolved by BuildTree once the whole tree exists, after which the root may become active. A
 * content error on this path destroys the tree and goes on to the caller.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/ContentFields.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/VectorShapeReader.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedScrollRect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiCanvas.h"

namespace engine {

namespace {

// Equal min and max on an axis pin that axis to one point; different ones stretch it. ReadRect
// picks the default size by this.
struct AnchorPreset {
    Vec2 min, max;
};

// y grows upwards, so "top" has y = 1. "stretchHorizontal" spans x from 0 to 1 at the middle
// height, y = 0.5.
constexpr std::pair<std::string_view, AnchorPreset> ANCHORS[] = {
    {"bottomLeft", {{0, 0}, {0, 0}}},     {"bottom", {{0.5f, 0}, {0.5f, 0}}},     {"bottomRight", {{1, 0}, {1, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},     {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"topLeft", {{0, 1}, {0, 1}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},         {"topRight", {{1, 1}, {1, 1}}},
    {"stretch", {{0, 0}, {1, 1}}},        {"stretchHorizontal", {{0, 0.5f}, {1, 0.5f}}},
    {"stretchVertical", {{0.5f, 0}, {0.5f, 1}}},
};

constexpr std::pair<std::string_view, CanvasRenderMode> RENDER_MODES[] = {
    {"overlay", CanvasRenderMode::SCREEN_OVERLAY}, {"camera", CanvasRenderMode::SCREEN_CAMERA},
    {"world", CanvasRenderMode::WORLD}};
constexpr std::pair<std::string_view, CanvasScaleMode> SCALE_MODES[] = {
    {"scaleWithScreenSize", CanvasScaleMode::SCALE_WITH_SCREEN_SIZE},
    {"constantPixelSize", CanvasScaleMode::CONSTANT_PIXEL_SIZE}, {"expand", CanvasScaleMode::EXPAND}};
constexpr std::pair<std::string_view, ImageShape> IMAGE_SHAPES[] = {
    {"rectangle", ImageShape::RECTANGLE}, {"roundedRectangle", ImageShape::ROUNDED_RECTANGLE},
    {"circle", ImageShape::CIRCLE},       {"vector", ImageShape::VECTOR}, {"texture", ImageShape::TEXTURE}};
constexpr std::pair<std::string_view, FillMethod> FILL_METHODS[] = {
    {"none", FillMethod::NONE}, {"horizontal", FillMethod::HORIZONTAL}, {"vertical", FillMethod::VERTICAL},
    {"radial", FillMethod::RADIAL_360}};
// One name sets both axes, so the value is a pair that AddText takes apart again.
constexpr std::pair<std::string_view, std::pair<HorizontalAlign, VerticalAlign>> ALIGNMENTS[] = {
    {"topLeft", {HorizontalAlign::LEFT, VerticalAlign::TOP}},
    {"top", {HorizontalAlign::CENTER, VerticalAlign::TOP}},
    {"topRight", {HorizontalAlign::RIGHT, VerticalAlign::TOP}},
    {"left", {HorizontalAlign::LEFT, VerticalAlign::MIDDLE}},
    {"center", {HorizontalAlign::CENTER, VerticalAlign::MIDDLE}},
    {"right", {HorizontalAlign::RIGHT, VerticalAlign::MIDDLE}},
    {"bottomLeft", {HorizontalAlign::LEFT, VerticalAlign::BOTTOM}},
    {"bottom", {HorizontalAlign::CENTER, VerticalAlign::BOTTOM}},
    {"bottomRight", {HorizontalAlign::RIGHT, VerticalAlign::BOTTOM}}};
constexpr std::pair<std::string_view, SliderDirection> SLIDER_DIRECTIONS[] = {
    {"leftToRight", SliderDirection::LEFT_TO_RIGHT}, {"rightToLeft", SliderDirection::RIGHT_TO_LEFT},
    {"bottomToTop", SliderDirection::BOTTOM_TO_TOP}, {"topToBottom", SliderDirection::TOP_TO_BOTTOM}};
constexpr std::pair<std::string_view, MovementType> MOVEMENT_TYPES[] = {
    {"elastic", MovementType::ELASTIC}, {"clamped", MovementType::CLAMPED},
    {"unrestricted", MovementType::UNRESTRICTED}};

// In canvas units, for each axis whose two anchors coincide.
constexpr float DEFAULT_SIZE = 100;

// Makes a new texture on each call, so two images naming the same path hold separate ones. A file
// that cannot be read is reported against the "texture" field with the decoder's reason.
std::shared_ptr<const Texture> LoadTexture(const ContentReader& reader) {
    const std::string path = reader.RequireString("texture");
    std::string problem;
    std::optional<Texture> texture = Texture::ReadPng((Resources::Root() / path).string(), problem);
    if (!texture) throw reader.Error("texture", "cannot read the PNG file \"" + path + "\": " + problem);
    return std::make_shared<const Texture>(std::move(*texture));
}

// A plain number scales both axes alike, so 1.5 gives {1.5, 1.5}; a pair sets them separately. The
// raw JSON type decides which form is read.
Vec2 ReadScale(const ContentReader& element) {
    if (!element.Has("scale")) return {1, 1};
    if (element.Json().at("scale").is_number()) {
        const float s = element.RequireFloat("scale");
        return {s, s};
    }
    return element.RequireVec2("scale");
}

}  // namespace

// The temporary UiLayout lives until BuildTree returns. The queued references capture it by
// pointer, so they have to run before then, as BuildTree makes sure.
GameObject& UiLayout::Build(const ContentReader& element, GameObject& parent, const UiStyle& style) {
    return UiLayout(style).BuildTree(element, &parent, nullptr);
}

GameObject& UiLayout::Build(const ContentReader& element, World& world, const UiStyle& style) {
    return UiLayout(style).BuildTree(element, nullptr, &world);
}

GameObject& UiLayout::Load(std::string_view resourcePath, GameObject& parent, const UiStyle& style) {
    return Build(Resources::Load(resourcePath)->Reader(), parent, style);
}

GameObject& UiLayout::Load(std::string_view resourcePath, World& world, const UiStyle& style) {
    return Build(Resources::Load(resourcePath)->Reader(), world, style);
}

// Returns the error for the caller to throw. The resource is loaded just to learn its file name,
// and `found` tells an element without the needed component from one that does not exist.
ContentError UiLayout::MissingPart(std::string_view resourcePath, std::string_view path, bool found) {
    const std::string problem = found ? "this element lacks the component the screen's code needs"
                                      : "the screen's code needs this element";
    return ContentError(Resources::Load(resourcePath)->fileName, std::string(path), problem);
}

// One of parent and world is given and the other is null, depending on whether the tree hangs
// under an object or stands at the top of the world.
GameObject& UiLayout::BuildTree(const ContentReader& element, GameObject* parent, World* world) {
    try {
        GameObject& built = BuildElement(element, parent, world);
        // Runs after the recursion because a path may name an element that comes later in the
        // layout. A path that fails throws from here, inside the try, so the tree is cleaned up in
        // that case too.
        for (const auto& resolve : references) resolve();
        // Comes last: the root has been inactive since its creation, and components should wake
        // with their references already set. A layout with "active" false stays asleep.
        built.SetActive(element.Bool("active", true));
        return built;
    } catch (const ContentError&) {
        // A live half-built tree goes; it never woke up.
        if (root && root->IsLive()) root->world()->Destroy(*root);
        throw;
    }
}

GameObject& UiLayout::BuildElement(const ContentReader& element, GameObject* parent, World* world) {
    // A new element field has to be listed here as well as read below.
    element.AllowOnly({"name", "tag", "active", "anchor", "anchorMin", "anchorMax", "pivot", "position",
                       "size", "scale", "rotation", "children", "canvas", "canvasGroup", "mask",
                       "image", "text", "button", "toggle", "toggleGroup", "slider", "scrollRect",
                       "pagedScrollRect", "animator", "eventSystem", "behaviours", "components", "figure"});
    const std::string name = element.RequireString("name");
    // The world is used for a root without a parent; the recursion always passes the object just
    // made as the parent.
    GameObject& object = parent ? parent->CreateChild(name) : world->Create(name);
    if (!root) {
        // Set before anything else is read, since the error clean-up in BuildTree and the paths in
        // Resolve both start from it.
        root = &object;
        // Nothing wakes before the whole tree is set up.
        object.SetActive(false);
    } else {
        // A child can take its own state at once, because the inactive root above it still holds
        // the whole tree back. The root's own "active" is read at the end of BuildTree.
        object.SetActive(element.Bool("active", true));
    }
    object.tag = element.String("tag", object.tag);
    ReadRect(element, object);
    AddComponents(element, object);
    // The children come before the game components, so a registered reader can already look up the
    // elements below its object. References queued by Refer are not yet set at that point.
    for (const ContentReader& child : element.Array("children")) BuildElement(child, &object, world);
    AddGameComponents(element, object);
    return object;
}

void UiLayout::ReadRect(const ContentReader& element, GameObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    if (element.Has("anchor")) {
        // The preset is applied first and the explicit anchors after it, so either end can be
        // changed alone: "stretch" with an anchorMin of {0, 0.5} covers the upper half.
        const AnchorPreset preset = element.RequireEnum("anchor", ANCHORS);
        rect.SetAnchors(preset.min, preset.max);
    }
    rect.anchorMin = element.Vec2("anchorMin", rect.anchorMin);
    rect.anchorMax = element.Vec2("anchorMax", rect.anchorMax);
    rect.pivot = element.Vec2("pivot", rect.pivot);
    rect.anchoredPosition = element.Vec2("position", {});
    // Stretched sides fill the anchors by default; pinned ones get a plain size.
    const Vec2 defaultSize{rect.anchorMin.x == rect.anchorMax.x ? DEFAULT_SIZE : 0,
                           rect.anchorMin.y == rect.anchorMax.y ? DEFAULT_SIZE : 0};
    // Depends on the final anchors, so it must follow them. "top" defaults to 100 by 100, while
    // "stretchHorizontal" has different x anchors and equal y anchors and defaults to 0 by 100.
    rect.sizeDelta = element.Vec2("size", defaultSize);
    const Vec2 scale = ReadScale(element);
    object.transform().localScale = {scale.x, scale.y, 1};
    object.transform().localRotation = element.Float("rotation", 0, -3600, 3600);
}

// Pictures are added before the controls, so the extra step of a control's style, run in
// ReadSelectable, finds them on the object. The links from controls to pictures do not depend on
// this order, as Refer delays them.
void UiLayout::AddComponents(const ContentReader& element, GameObject& object) {
    if (element.Has("canvas")) AddCanvas(element.RequireChild("canvas"), object);
    if (element.Has("canvasGroup")) AddCanvasGroup(element.RequireChild("canvasGroup"), object);
    if (element.Bool("mask", false)) object.AddComponent<RectMask>();
    if (element.Has("image")) AddImage(element.RequireChild("image"), object);
    if (element.Has("text")) AddText(element.RequireChild("text"), object);
    if (element.Has("figure")) AddFigure(element.RequireChild("figure"), object);
    if (element.Has("button")) AddButton(element.RequireChild("button"), object);
    if (element.Has("toggleGroup")) {
        const ContentReader group = element.RequireChild("toggleGroup");
        group.AllowOnly({"allowSwitchOff"});
        ReadFields(object.AddComponent<ToggleGroup>(), group);
    }
    if (element.Has("toggle")) AddToggle(element.RequireChild("toggle"), object);
    if (element.Has("slider")) AddSlider(element.RequireChild("slider"), object);
    // Checked before either is added, so an element never gets both kinds of scroll view.
    if (element.Has("scrollRect") && element.Has("pagedScrollRect"))
        throw element.Error("pagedScrollRect", "an element is either a scrollRect or a pagedScrollRect");
    if (element.Has("scrollRect")) {
        const ContentReader reader = element.RequireChild("scrollRect");
        reader.AllowOnly({"content", "viewport", "horizontal", "vertical", "movement", "elasticity",
                          "inertia", "decelerationRate", "scrollSensitivity"});
        ReadScrollRect(reader, object, object.AddComponent<ScrollRect>());
    }
    if (element.Has("pagedScrollRect")) {
        const ContentReader reader = element.RequireChild("pagedScrollRect");
        // The same names as for a plain scroll view plus snapTime and flickSpeed. ReadScrollRect
        // does not mention those two; they are left to its ReadFields call.
        reader.AllowOnly({"content", "viewport", "horizontal", "vertical", "movement", "elasticity",
                          "inertia", "decelerationRate", "scrollSensitivity", "snapTime", "flickSpeed"});
        ReadScrollRect(reader, object, object.AddComponent<PagedScrollRect>());
    }
    if (element.Has("animator")) AddAnimator(element.RequireChild("animator"), object);
    if (element.Has("eventSystem")) {
        const ContentReader reader = element.RequireChild("eventSystem");
        reader.AllowOnly({"dragThreshold"});
        ReadFields(object.AddComponent<EventSystem>(), reader);
    }
    // Behaviours come after the element's built-in components and so can rely on them, but its
    // children do not exist yet.
    AddBehaviours(element, object);
}

namespace {
// A static inside a function is created on first use, so components can be registered during
// static initialisation, whatever the order of the source files.
std::map<std::string, UiLayout::ComponentReader, std::less<>>& ComponentReaders() {
    static std::map<std::string, UiLayout::ComponentReader, std::less<>> readers;
    return readers;
}

// For error messages: the names in the map's sorted order, joined as "A, B", or "none" when
// nothing is registered.
std::string KnownComponents() {
    std::string known;
    for (const auto& [name, read] : ComponentReaders()) known += (known.empty() ? "" : ", ") + name;
    return known.empty() ? "none" : known;
}
}  // namespace

// Registering a name again replaces its earlier reader. A name has to be registered before a
// layout that uses it is built.
void UiLayout::RegisterComponent(const std::string& name, ComponentReader read) {
    ComponentReaders()[name] = std::move(read);
}

void UiLayout::AddGameComponents(const ContentReader& element, GameObject& object) {
    const std::vector<ContentReader> entries = element.Array("components");
    // Checked before the first reader runs, so a list that is too long adds none of its
    // components.
    if (entries.size() > MAX_COMPONENTS)
        throw element.Error("components", "at most " + std::to_string(MAX_COMPONENTS) + " entries");
    for (const ContentReader& entry : entries) {
        const std::string name = entry.RequireString("class");
        const auto found = ComponentReaders().find(name);
        if (found == ComponentReaders().end())
            throw entry.Error("class", "no component named \"" + name + "\" (known: " + KnownComponents() + ")");
        // The reader gets the whole entry, with its "class" field still in it, and does the adding
        // to the object itself.
        found->second(object, entry);
    }
}

void UiLayout::AddBehaviours(const ContentReader& element, GameObject& object) {
    // The style turns the entry into a function, which is then applied to this object.
    for (const ContentReader& entry : element.Array("behaviours")) style->RequireBehaviour(entry)(object);
}

// A string that does not start with '#' is a colour name of the style: "accent" is looked up
// there, "#ff8800" is read as a literal. A missing field goes to the reader with the fallback.
// Has() comes first because at() throws on a missing key.
Color UiLayout::ReadColor(const ContentReader& reader, std::string_view field, Color fallback) const {
    const bool named = reader.Has(field) && reader.Json().at(field).is_string() &&
                       !reader.Json().at(field).get_ref<const std::string&>().starts_with('#');
    return named ? style->RequireColor(reader, field) : reader.Color(field, fallback);
}

// Passes colour fields through ReadColor, so they accept the style's names like the colours read
// by hand. Components read with ContentFields::Read directly do without those names.
void UiLayout::ReadFields(Component& component, const ContentReader& reader) const {
    ContentFields::Read(component, reader, [this](const ContentReader& at, std::string_view field, Color fallback) {
        return ReadColor(at, field, fallback);
    });
}

void UiLayout::AddCanvas(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"renderMode", "scaleMode", "referenceResolution", "match", "scaleFactor",
                      "sortingLayer", "sortingOrder"});
    auto& canvas = object.AddComponent<UiCanvas>();
    // The present value is the fallback here and below, so a field left out keeps the component's
    // own default.
    canvas.renderMode = reader.Enum("renderMode", RENDER_MODES, canvas.renderMode);
    canvas.scaleMode = reader.Enum("scaleMode", SCALE_MODES, canvas.scaleMode);
    canvas.referenceResolution = reader.Vec2("referenceResolution", canvas.referenceResolution);
    // UiCanvas::ScaleFactor divides by both numbers and would quietly use a scale of 1 for such a
    // size; here the author of the layout gets an error.
    if (canvas.referenceResolution.x <= 0 || canvas.referenceResolution.y <= 0)
        throw reader.Error("referenceResolution", "must be above 0 in both directions");
    // Reads match, scaleFactor and sortingOrder, which UiCanvas::Describe lists. It lists
    // worldCamera too, but the allowed names above do not, so code has to set the camera.
    ContentFields::Read(canvas, reader);
    if (reader.Has("sortingLayer")) {
        const std::string layer = reader.RequireString("sortingLayer");
        // The layout names the layer while the canvas stores its id. Without the field the id set
        // by the canvas's constructor stays.
        const std::optional<int> id = SortingLayers().Find(layer);
        if (!id) throw reader.Error("sortingLayer", "unknown sorting layer \"" + layer + "\"");
        canvas.sortingLayer = *id;
    }
}

void UiLayout::AddCanvasGroup(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
    ContentFields::Read(object.AddComponent<CanvasGroup>(), reader);
}

void UiLayout::AddImage(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"color", "shape", "cornerRadius", "shapes", "drawing", "texture", "fill", "fillAmount",
                      "fillFromEnd", "fillClockwise", "preserveAspect", "raycastTarget"});
    // Both fields fill the same vectorShape, so only one may be given.
    if (reader.Has("shapes") && reader.Has("drawing"))
        throw reader.Error("drawing", "an image has either shapes or a drawing");
    auto& image = object.AddComponent<Image>();
    ReadFields(image, reader);
    // The source implies the shape: a texture comes first, then shapes or a drawing, and a plain
    // rectangle when there is none.
    const ImageShape inferred = reader.Has("texture")                           ? ImageShape::TEXTURE
                                : reader.Has("shapes") || reader.Has("drawing") ? ImageShape::VECTOR
                                                                                : ImageShape::RECTANGLE;
    // An explicit shape overrides the inferred one, and the tests below follow the result:
    // "vector" without a drawing requires "shapes", and "texture" requires a path.
    image.shape = reader.Enum("shape", IMAGE_SHAPES, inferred);
    if (image.shape == ImageShape::VECTOR)
        image.vectorShape = reader.Has("drawing")
                                ? style->RequireDrawing(reader, "drawing")
                                : std::make_shared<const VectorShape>(VectorShapeReader::Read(reader, "shapes"));
    if (image.shape == ImageShape::TEXTURE) image.texture = LoadTexture(reader);
    image.fillMethod = reader.Enum("fill", FILL_METHODS, image.fillMethod);
}

void UiLayout::AddText(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"text", "term", "size", "color", "align", "bold", "raycastTarget"});
    if (reader.Has("text") && reader.Has("term")) throw reader.Error("term", "a text has either a text or a term");
    auto& text = object.AddComponent<Text>();
    ReadFields(text, reader);
    // The fallback pairs the text's current alignments, so leaving out "align" changes neither
    // axis.
    const auto [horizontal, vertical] = reader.Enum("align", ALIGNMENTS, std::pair{text.horizontal, text.vertical});
    text.horizontal = horizontal;
    text.vertical = vertical;
    if (reader.Has("term")) text.SetTerm(reader.RequireString("term"));
    else text.SetText(reader.String("text", ""));
}

void UiLayout::AddFigure(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"skeleton", "skin", "animation", "footing", "pixelsPerUnit", "flipX", "timeScale",
                      "useRealTime", "color"});
    auto& figure = object.AddComponent<SkeletonGraphic>();
    ReadFields(figure, reader);
    // Must be set before skeletonData() is called, which takes no argument and goes by the
    // component's own state.
    figure.skeletonDataName = reader.RequireString("skeleton");
    // Tested first because the data is dereferenced just below.
    if (!Resources::Exists(figure.skeletonDataName))
        throw reader.Error("skeleton", "no skeleton \"" + figure.skeletonDataName + "\" under the content root");
    const SkeletonData& data = *figure.skeletonData();
    figure.initialSkinName = reader.String("skin", "");
    // An empty name means that the layout asked for no skin, so there is nothing to look up; the
    // animation below is treated the same way.
    if (!figure.initialSkinName.empty() && !data.FindSkin(figure.initialSkinName))
        throw reader.Error("skin", "the skeleton has no skin \"" + figure.initialSkinName + "\"");
    figure.animationName = reader.String("animation", "");
    if (!figure.animationName.empty() && !data.FindAnimation(figure.animationName))
        throw reader.Error("animation", "the skeleton has no animation \"" + figure.animationName + "\"");
    figure.footing = reader.Vec2("footing", figure.footing);
    // Both limits are allowed: -1 and 2 pass, 2.1 does not.
    if (figure.footing.x < -1 || figure.footing.x > 2 || figure.footing.y < -1 || figure.footing.y > 2)
        throw reader.Error("footing", "each fraction must lie from -1 to 2");
}

// The shared part of buttons, toggles and sliders. Colours are settled in layers: the component's
// own, then the whole set of the named style, then single entries from "colors". With a style and
// only "pressed" given, the other colours stay those of the style.
void UiLayout::ReadSelectable(const ContentReader& reader, GameObject& object, Selectable& control) {
    ReadFields(control, reader);
    if (reader.Has("style")) {
        const UiStyle::Control& look = style->RequireControl(reader, "style");
        control.colors = look.colors;
        // Runs while the element's children are still to be built, so it can work on this object
        // but not on anything below it.
        if (look.extra) look.extra(object);
    }
    const ContentReader colors = reader.Child("colors");
    colors.AllowOnly({"normal", "highlighted", "pressed", "disabled", "multiplier", "fadeDuration"});
    control.colors.normal = ReadColor(colors, "normal", control.colors.normal);
    control.colors.highlighted = ReadColor(colors, "highlighted", control.colors.highlighted);
    control.colors.pressed = ReadColor(colors, "pressed", control.colors.pressed);
    control.colors.disabled = ReadColor(colors, "disabled", control.colors.disabled);
    control.colors.colorMultiplier = colors.Float("multiplier", control.colors.colorMultiplier, 0, 5);
    control.colors.fadeDuration = colors.Float("fadeDuration", control.colors.fadeDuration, 0, 60);
    // The lambda keeps a reference to the control and runs at the end of BuildTree; without a
    // "target" field targetGraphic is left alone.
    Refer<Graphic>(reader, "target", object, "an image or a text", [&control](Graphic* g) { control.targetGraphic = g; });
}

void UiLayout::AddButton(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"interactable", "style", "colors", "target"});
    ReadSelectable(reader, object, object.AddComponent<Button>());
}

void UiLayout::AddToggle(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"interactable", "style", "colors", "target", "isOn", "graphic", "group"});
    auto& toggle = object.AddComponent<Toggle>();
    ReadSelectable(reader, object, toggle);
    Refer<Graphic>(reader, "graphic", object, "an image or a text", [&toggle](Graphic* g) { toggle.graphic = g; });
    // The group is joined only once the tree is complete, so ReadFields has already dealt with
    // isOn by then.
    Refer<ToggleGroup>(reader, "group", object, "a toggleGroup", [&toggle](ToggleGroup* g) { toggle.SetGroup(g); });
}

void UiLayout::AddSlider(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"interactable", "style", "colors", "target", "min", "max", "value", "wholeNumbers",
                      "direction", "fill", "handle"});
    auto& slider = object.AddComponent<Slider>();
    ReadSelectable(reader, object, slider);
    // Compares the values after ReadSelectable has read them, so a layout that gives only "min" is
    // checked against the default maximum.
    if (slider.maxValue <= slider.minValue) throw reader.Error("max", "must be above min");
    slider.direction = reader.Enum("direction", SLIDER_DIRECTIONS, slider.direction);
    // Has to follow the range, since the starting value defaults to the minimum.
    slider.SetValueWithoutNotify(reader.Float("value", slider.minValue));
    Refer<RectTransform>(reader, "fill", object, "an element", [&slider](RectTransform* r) { slider.fillRect = r; });
    Refer<RectTransform>(reader, "handle", object, "an element", [&slider](RectTransform* r) { slider.handleRect = r; });
}

void UiLayout::ReadScrollRect(const ContentReader& reader, GameObject& object, ScrollRect& scroll) {
    // Needed because Refer passes over a missing field in silence. That is right for the viewport,
    // which may be left out, but not for the content.
    if (!reader.Has("content")) throw reader.Error("content", "a scroll view needs its content");
    Refer<RectTransform>(reader, "content", object, "an element", [&scroll](RectTransform* r) { scroll.content = r; });
    Refer<RectTransform>(reader, "viewport", object, "an element", [&scroll](RectTransform* r) { scroll.viewport = r; });
    ReadFields(scroll, reader);
    scroll.movementType = reader.Enum("movement", MOVEMENT_TYPES, scroll.movementType);
}

void UiLayout::AddAnimator(const ContentReader& reader, GameObject& object) {
    reader.AllowOnly({"controller", "unscaledTime", "speed"});
    auto& animator = object.AddComponent<Animator>();
    if (!reader.Has("controller")) throw reader.Error("controller", "an animator needs a controller");
    // A string names a resource that holds the controller; any other value is read as a controller
    // written in place.
    if (reader.Json().at("controller").is_string()) {
        const auto resource = Resources::Load(reader.RequireString("controller"));
        animator.controller = std::make_shared<const AnimatorController>(AnimatorController::FromJson(resource->Reader()));
    } else {
        animator.controller = std::make_shared<const AnimatorController>(AnimatorController::FromJson(reader.RequireChild("controller")));
    }
    ContentFields::Read(animator, reader);
}

// Queues a link to a component of another element, to be set when BuildTree runs the list. A
// missing field queues nothing and leaves the pointer as it was. `kind` completes the message "is
// not ..." and is kept as a bare pointer, so it must be a string literal or live as long.
template <class T>
void UiLayout::Refer(const ContentReader& reader, std::string_view field, GameObject& from, const char* kind,
                     std::function<void(T*)> set) {
    if (!reader.Has(field)) return;
    const std::string path = reader.RequireString(field);
    // The field name is copied into a string because its view might not last until the closure
    // runs. `from` and the component inside `set` are held by reference and have to stay alive
    // until then.
    references.push_back([this, reader, field = std::string(field), path, &from, kind, set = std::move(set)] {
        GameObject* target = Resolve(path, from);
        if (!target) throw reader.Error(field, "no element \"" + path + "\"");
        // Looks on the named element itself, so a path to the parent of an image does not find the
        // image.
        T* component = target->GetComponent<T>();
        if (!component) throw reader.Error(field, "element \"" + path + "\" is not " + kind);
        set(component);
    });
}

// Paths start at the element that holds the reference, or at the layout's root after a leading
// '/'. From a button in "Row", "../Label" goes up to "Row" and looks for "Label" there.
GameObject* UiLayout::Resolve(std::string_view path, GameObject& from) const {
    GameObject* base = &from;
    if (!path.empty() && path.front() == '/') {
        base = root;
        path.remove_prefix(1);
    }
    // Leading ".." steps go up from the element, never above the layout's root.
    while (path == ".." || path.starts_with("../")) {
        // Tested before each step up, so objects outside the layout cannot be reached this way.
        // The null ends as the "no element" error in Refer.
        if (base == root) return nullptr;
        base = base->parent();
        // Removes "../", or just the two dots when nothing follows: "../.." loses three
        // characters, then two, and ends empty.
        path.remove_prefix(std::min<size_t>(3, path.size()));
    }
    // Nothing left to look up means the base itself: "." is the element, "/" the root and ".." the
    // parent.
    if (path.empty() || path == ".") return base;
    return base->FindChild(path);
}

}  // namespace engine
