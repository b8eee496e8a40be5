/*
 * Builds a demonstration scene in code: a camera, vector-drawn night scenery, a brazier with a
 * particle flame, an animated figure and a control panel. Small helpers each create an object, add
 * and set up its components, and return a reference to the one that later steps need. Build passes
 * these references on, and the listeners on the figure, buttons, toggle and slider capture them,
 * so the components must outlive those listeners. After Build returns, the scene is driven by
 * those callbacks: the panel changes the figure's animation and speed, and the figure's own "Hit"
 * event sets off sparks and a sound.
 */
#include "app/SandboxScene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiCanvas.h"

using namespace engine;

namespace {

// The palette: night blues for the world, a slate panel, one bright accent.
constexpr Color SKY{0.106f, 0.157f, 0.231f, 1};
constexpr Color MOON{0.88f, 0.93f, 0.98f, 1};
constexpr Color FAR_HILLS{0.149f, 0.227f, 0.329f, 1};
constexpr Color NEAR_HILLS{0.184f, 0.290f, 0.412f, 1};
constexpr Color GROUND{0.161f, 0.263f, 0.310f, 1};
constexpr Color GROUND_EDGE{0.302f, 0.478f, 0.525f, 1};
constexpr Color STONE{0.365f, 0.420f, 0.490f, 1};
constexpr Color STONE_DARK{0.231f, 0.278f, 0.341f, 1};
constexpr Color SHADOW{0.039f, 0.071f, 0.110f, 0.45f};
constexpr Color PANEL{0.078f, 0.125f, 0.184f, 1};
constexpr Color WELL{0.043f, 0.078f, 0.122f, 0.85f};
constexpr Color ACCENT{0.227f, 0.471f, 0.761f, 1};
constexpr Color ACCENT_BRIGHT{0.310f, 0.765f, 0.878f, 1};
constexpr Color TEXT{0.910f, 0.945f, 0.984f, 1};
constexpr Color TEXT_DIM{0.561f, 0.690f, 0.800f, 1};

// Both positions are used twice: the figure shares its spot with its shadow, and the flame is set
// off from the brazier's. Moving either constant therefore moves the pair together.
constexpr Vec3 FIGURE_POSITION{-4.4f, -3.3f, -3.3f};
constexpr float FIGURE_SCALE = 2.3f;
constexpr Vec3 BRAZIER_POSITION{-0.6f, -3.0f, -3.0f};

// Creates one object for one shape and returns its sprite. The shape is taken by value and moved
// on, so a caller that has built a large one can move it in.
SpriteRenderer& Picture(World& world, const std::string& name, Vec3 position, VectorShape shape,
                        const char* layer, int order = 0) {
    GameObject& object = world.Create(name);
    object.transform().localPosition = position;
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetShape(std::move(shape));
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
}

void AddCamera(World& world) {
    GameObject& object = world.Create("Main Camera");
    object.tag = CameraComponent::MAIN_CAMERA_TAG;
    auto& camera = object.AddComponent<CameraComponent>();
    camera.backgroundColor = SKY;
    camera.colorGrade.vignette = 0.3f;
    camera.colorGrade.vignetteSmoothness = 0.6f;
}

// Layered night scenery: stars and moon, two ranges of hills, the ground.
void AddScenery(World& world) {
    VectorShape sky;
    const Vec2 stars[] = {{-8.1f, 4.2f}, {-6.7f, 3.1f}, {-5.2f, 4.5f}, {-3.9f, 3.6f}, {-2.2f, 4.1f}, {-0.9f, 3.0f},
                          {0.4f, 4.4f},  {1.7f, 3.4f},  {-7.4f, 1.9f}, {-4.6f, 2.4f}, {-1.5f, 2.2f}, {2.4f, 2.5f}};
    // Every third star, starting with the first, gets the larger radius of 0.05: indices 0, 3, 6
    // and 9, so four of the twelve stand out.
    for (size_t i = 0; i < std::size(stars); ++i)
        sky.primitives.push_back(VectorPrimitive::Circle(stars[i], i % 3 == 0 ? 0.05f : 0.032f, {0.75f, 0.85f, 0.97f, 0.8f}));
    // The moon is three discs: a faint halo, the bright disc, and a smaller, slightly darker one
    // shifted by (0.22, 0.12) from the same centre. When moving the moon, change all three centres
    // together.
    sky.primitives.push_back(VectorPrimitive::Circle({-1.2f, 3.3f}, 0.95f, {0.55f, 0.7f, 0.88f, 0.12f}));
    sky.primitives.push_back(VectorPrimitive::Circle({-1.2f, 3.3f}, 0.62f, MOON));
    sky.primitives.push_back(VectorPrimitive::Circle({-0.98f, 3.42f}, 0.5f, {0.8f, 0.87f, 0.95f, 1}));
    Picture(world, "Sky", {0, 0, 10}, std::move(sky), "Background", 0);

    // The four background pictures step z from 10 down to 7 while their sorting order rises from 0
    // to 3. A new layer between them needs both values to fit that sequence.
    Picture(world, "Far Hills", {0, 0, 9},
            VectorShape{{VectorPrimitive::Polygon({{-9.5f, -1.2f}, {-7.6f, 0.6f}, {-6.0f, -0.1f}, {-3.9f, 1.4f}, {-1.6f, 0.1f},
                                  {0.6f, 1.0f},   {2.8f, -0.2f}, {4.9f, 1.2f},  {7.2f, 0.0f},  {9.5f, 0.9f},
                                  {9.5f, -3.0f},  {-9.5f, -3.0f}},
                                 FAR_HILLS)}},
            "Background", 1);
    Picture(world, "Near Hills", {0, 0, 8},
            VectorShape{{VectorPrimitive::Polygon({{-9.5f, -1.9f}, {-7.0f, -0.9f}, {-4.4f, -1.7f}, {-1.8f, -0.7f}, {1.2f, -1.6f},
                                  {3.9f, -0.8f},  {6.6f, -1.5f},  {9.5f, -0.9f},  {9.5f, -3.2f},  {-9.5f, -3.2f}},
                                 NEAR_HILLS)}},
            "Background", 2);

    // The ground's rectangle is 2.2 high around y = -4.1, so its top is at -3.0. The near hills
    // reach down to -3.2, and that overlap of 0.2 keeps a gap from opening between them.
    VectorShape ground{{VectorPrimitive::Rect({0, -4.1f}, {19.2f, 2.2f}, GROUND), VectorPrimitive::Rect({0, -3.02f}, {19.2f, 0.06f}, GROUND_EDGE)}};
    // Each tuft is a five-point zigzag standing on the ground's top at y = -3.0, with tips at
    // -2.78 and -2.82. The list holds only x positions, so one more number adds one more tuft.
    for (float x : {-7.8f, -6.1f, -2.9f, 0.9f, 2.6f, 5.3f, 7.4f})
        ground.primitives.push_back(VectorPrimitive::Polygon({{x - 0.12f, -3.0f}, {x - 0.04f, -2.78f}, {x + 0.02f, -2.98f},
                                             {x + 0.09f, -2.82f}, {x + 0.14f, -3.0f}},
                                            GROUND_EDGE));
    Picture(world, "Ground", {0, 0, 7}, std::move(ground), "Background", 3);
}

// A stone bowl with a cold blue flame.
void AddBrazier(World& world) {
    Picture(world, "Brazier", BRAZIER_POSITION,
            VectorShape{{VectorPrimitive::Ellipse({0, -0.02f}, {0.55f, 0.1f}, SHADOW), VectorPrimitive::Rect({0, 0.28f}, {0.24f, 0.5f}, STONE_DARK, 0.04f),
                         VectorPrimitive::Rect({0, 0.04f}, {0.6f, 0.12f}, STONE, 0.04f),
                         VectorPrimitive::Polygon({{-0.3f, 0.5f}, {0.3f, 0.5f}, {0.52f, 0.76f}, {-0.52f, 0.76f}}, STONE),
                         VectorPrimitive::Rect({0, 0.78f}, {1.1f, 0.08f}, STONE_DARK, 0.03f)}},
            "Stage");

    ParticleSettings flame;
    // At 90 particles a second, each living at most 0.95 seconds, about 86 are alive at once,
    // which stays well under the maxParticles of 200 set below. Raise that limit along with the
    // rate or the lifetime.
    flame.emissionRate = 90;
    flame.startLifetime = {0.45f, 0.95f};
    flame.startSpeed = {0.4f, 1.0f};
    flame.spread = 24;
    flame.emitRadius = 0.26f;
    flame.startSize = {0.1f, 0.22f};
    flame.gravity = {0, 0.9f};
    flame.startColor = {0.62f, 0.93f, 1.0f, 1};
    // Alpha starts at 0, reaches 0.85 at 12% of a particle's life and is back at 0 by its end, so
    // particles neither pop into view nor vanish abruptly.
    flame.colorOverLife = {{0, {1, 1, 1, 0}}, {0.12f, {1, 1, 1, 0.85f}}, {0.6f, {0.55f, 0.75f, 1, 0.6f}},
                           {1, {0.3f, 0.45f, 1.0f, 0}}};
    flame.sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.2f}};
    flame.maxParticles = 200;
    GameObject& fire = world.Create("Brazier Flame");
    // The bowl's rim is 0.08 high around 0.78, so it ends at 0.82; an offset of 0.88 starts the
    // flame just above it.
    fire.transform().localPosition = BRAZIER_POSITION + Vec3{0, 0.88f, 0};
    auto& emitter = fire.AddComponent<ParticleEmitter>(flame);
    emitter.sortingLayer = "Effects";
}

// With a rate of 0, no looping and no play on enable, this emitter releases nothing by itself. Its
// particles come from the Emit call that WireHits makes for each landed hit.
ParticleEmitter& AddHitSparks(World& world) {
    ParticleSettings sparks;
    sparks.emissionRate = 0;
    sparks.looping = false;
    sparks.startLifetime = {0.25f, 0.5f};
    sparks.startSpeed = {3.0f, 6.0f};
    sparks.direction = 20;
    sparks.spread = 140;
    sparks.startSize = {0.07f, 0.14f};
    sparks.gravity = {0, -9};
    sparks.startColor = {0.85f, 0.97f, 1.0f, 1};
    sparks.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {0.3f, 0.6f, 1.0f, 0}}};
    // WireHits moves this object to the sword's tip before each burst. World space keeps sparks
    // already in flight on their own paths instead of dragging them along to the new spot.
    sparks.space = ParticleSettings::Space::WORLD;
    GameObject& object = world.Create("Hit Sparks");
    auto& emitter = object.AddComponent<ParticleEmitter>(sparks);
    emitter.playOnEnable = false;
    emitter.sortingLayer = "Effects";
    return emitter;
}

// The source is added to an object that already exists, so a sound lives as long as the control or
// emitter it belongs to. Nothing is played here; the caller keeps the reference and calls Play
// from its listener.
AudioSourceComponent& AddSound(GameObject& object, const char* clip, MixerGroup group = MixerGroup::UI,
                               float volume = 0.8f) {
    auto& sound = object.AddComponent<AudioSourceComponent>();
    sound.clipName = clip;
    sound.group = group;
    sound.volume = volume;
    return sound;
}

SkeletonAnimation& AddFigure(World& world) {
    // The shadow is an object of its own at the figure's position, so FIGURE_SCALE does not apply
    // to it and its ellipse is sized directly in world units. A change of the figure's scale needs
    // a matching change here.
    Picture(world, "Warrior Shadow", FIGURE_POSITION, VectorShape{{VectorPrimitive::Ellipse({0.1f, 0}, {1.0f, 0.16f}, SHADOW)}}, "Stage");
    GameObject& object = world.Create("Warrior");
    object.transform().localPosition = FIGURE_POSITION;
    object.transform().localScale = {FIGURE_SCALE, FIGURE_SCALE, 1};
    auto& figure = object.AddComponent<SkeletonAnimation>();
    figure.skeletonDataName = SandboxScene::FIGURE_SKELETON;
    figure.animationName = "stand";
    figure.sortingLayer = "Units";
    // Changes of animation blend over 0.15 seconds by default, which is what softens the switches
    // between stand, run and attack made by the panel.
    figure.state().SetDefaultMix(0.15f);
    return figure;
}

// Sparks and a hit sound where the sword's tip is when the swing lands.
void WireHits(SkeletonAnimation& figure, ParticleEmitter& sparks, AudioSourceComponent& hitSound) {
    figure.state().listeners.onEvent = [&figure, &sparks, &hitSound](TrackEntry&, const Event& event) {
        if (event.Name() != "Hit") return;
        const Bone* hand = figure.skeleton().FindBone("handFront");
        // The tip is a point 0.9 along the hand bone's own x axis. LocalToWorld takes it into the
        // skeleton's space and WorldFromSkeleton from there into the scene, so the figure's
        // position and scale are included. Writing the result to localPosition works because the
        // sparks' object has no parent.
        sparks.transform().localPosition = Vec3(figure.WorldFromSkeleton().Apply(hand->LocalToWorld({0.9f, 0})), 0);
        sparks.Emit(24);
        const char* variants[] = {"Hit1", "Hit2", "Hit3"};
        // The clip is swapped before Play, so repeated hits vary between three sounds; the clip
        // name given when the source was built is only a starting value.
        hitSound.clipName = variants[Random::Range(0, 3)];
        hitSound.Play();
    };
}

// --- the panel ---

RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// An element of its parent's full size, less the insets (left, bottom, right, top).
RectTransform& Fill(GameObject& object, float left = 0, float bottom = 0, float right = 0, float top = 0) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.pivot = {0.5f, 0.5f};
    // Between stretched anchors sizeDelta is the difference from the parent's size, and the centre
    // moves by half the difference of the insets. With left = 52 in a parent 340 wide, the element
    // is 288 wide and shifted by 26: its left edge moves in by 52 and its right edge stays put.
    rect.sizeDelta = {-(left + right), -(bottom + top)};
    rect.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    return rect;
}

Image& Panel(GameObject& object, Color color, ImageShape shape = ImageShape::ROUNDED_RECTANGLE, float corner = 10) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.shape = shape;
    image.cornerRadius = corner;
    return image;
}

Text& Label(GameObject& object, std::string text, float size, Color color, HorizontalAlign align,
            bool bold = false) {
    auto& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.fontSize = size;
    label.color = color;
    label.horizontal = align;
    label.bold = bold;
    return label;
}

// A label along the top of the panel, `top` canvas units down from its upper edge.
Text& Heading(GameObject& panel, const std::string& name, std::string text, float top, float size, Color color,
              bool bold = false) {
    GameObject& object = panel.CreateChild(name);
    // A width of 340 centred in the panel's 392 leaves a margin of 26 on each side, the column the
    // other controls keep to. The height follows the font: size 34 gives a box 51 high.
    Place(object, {0.5f, 1}, {0.5f, 1}, {0, -top}, {340, size * 1.5f});
    return Label(object, std::move(text), size, color, HorizontalAlign::LEFT, bold);
}

// Here x is the distance of the button's centre from the panel's middle. Two buttons 162 wide at
// -89 and 89 cover -170 to -8 and 8 to 170, which fills the 340 column with a gap of 16.
Button& AddButton(GameObject& panel, const std::string& text, float x, float top) {
    GameObject& object = panel.CreateChild(text + " Button");
    Place(object, {0.5f, 1}, {0.5f, 1}, {x, -top}, {162, 50});
    Panel(object, ACCENT, ImageShape::ROUNDED_RECTANGLE, 12);
    auto& button = object.AddComponent<Button>();
    GameObject& caption = object.CreateChild("Text");
    Fill(caption);
    // The caption covers the whole button, so it must not be a raycast target, or it would take
    // the pointer in place of the button's own image.
    Label(caption, text, 22, TEXT, HorizontalAlign::CENTER, true).raycastTarget = false;
    return button;
}

Toggle& AddToggle(GameObject& panel, const std::string& text, float top) {
    GameObject& object = panel.CreateChild(text + " Toggle");
    Place(object, {0.5f, 1}, {0.5f, 1}, {0, -top}, {340, 40});
    auto& toggle = object.AddComponent<Toggle>();
    GameObject& box = object.CreateChild("Box");
    Place(box, {0, 0.5f}, {0, 0.5f}, {0, 0}, {36, 36});
    // The toggle works with two images: the box is the target graphic that reacts to the pointer,
    // and the check mark is the graphic that shows the on state.
    toggle.targetGraphic = &Panel(box, WELL, ImageShape::ROUNDED_RECTANGLE, 8);
    GameObject& check = box.CreateChild("Checkmark");
    Fill(check, 7, 7, 7, 7);
    toggle.graphic = &Panel(check, ACCENT_BRIGHT, ImageShape::ROUNDED_RECTANGLE, 5);
    // The toggle showed its state when it woke, before it had a check mark.
    toggle.graphic->SetEnabled(toggle.isOn());
    GameObject& label = object.CreateChild("Label");
    // The left inset of 52 is the box's 36 plus a gap of 16.
    Fill(label, 52, 0, 0, 0);
    Label(label, text, 21, TEXT, HorizontalAlign::LEFT).raycastTarget = false;
    return toggle;
}

Slider& AddSlider(GameObject& panel, float top, float minValue, float maxValue, float value) {
    GameObject& object = panel.CreateChild("Speed Slider");
    Place(object, {0.5f, 1}, {0.5f, 1}, {0, -top}, {340, 30});
    auto& slider = object.AddComponent<Slider>();
    GameObject& track = object.CreateChild("Background");
    Fill(track, 0, 9, 0, 9);
    Panel(track, WELL, ImageShape::ROUNDED_RECTANGLE, 6);
    GameObject& fillArea = object.CreateChild("Fill Area");
    Fill(fillArea, 0, 9, 0, 9);
    GameObject& fill = fillArea.CreateChild("Fill");
    slider.fillRect = &Fill(fill);
    Panel(fill, ACCENT, ImageShape::ROUNDED_RECTANGLE, 6);
    GameObject& handleArea = object.CreateChild("Handle Area");
    // Insets of 14 leave the handle's centre a path from 14 to 326 across the 340 width. The
    // handle is 30 wide, so at either end it stays almost within the track, reaching 1 unit past
    // it.
    Fill(handleArea, 14, 0, 14, 0);
    GameObject& handle = handleArea.CreateChild("Handle");
    slider.handleRect = &Place(handle, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
    slider.targetGraphic = &Panel(handle, TEXT, ImageShape::CIRCLE);
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    // The rects and the range are assigned before the value, so the value is applied to the
    // finished slider and its real limits. No listener is told, so a label that shows the value
    // must start with matching text.
    slider.SetValueWithoutNotify(value);
    return slider;
}

// Text is never cut at a mask's edge, so strips of the panel's colour hide what a line crossing
// the viewport's edge shows beyond it.
void CoverOverflow(GameObject& panel, const char* name, float top, float height) {
    GameObject& cover = panel.CreateChild(name);
    // The strip is 344 wide against the list's 340, so it reaches 2 units past each side.
    Place(cover, {0.5f, 1}, {0.5f, 1}, {0, -top}, {344, height});
    // The strip lets the pointer through, so it does not block what lies beneath it.
    Panel(cover, PANEL, ImageShape::RECTANGLE).raycastTarget = false;
}

void AddScrollView(GameObject& panel, float top, float height, const std::vector<std::string>& lines) {
    constexpr float LINE = 30, PADDING = 12;
    GameObject& view = panel.CreateChild("Notes");
    Place(view, {0.5f, 1}, {0.5f, 1}, {0, -top}, {340, height});
    Panel(view, WELL, ImageShape::ROUNDED_RECTANGLE, 8);
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.scrollSensitivity = 30;
    GameObject& content = view.CreateChild("Content");
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.pivot = {0.5f, 1};
    // The content is as tall as its lines plus padding at both ends: 20 lines give 20 * 30 + 24 =
    // 624. In a view 256 high, that leaves 368 to scroll.
    contentRect.sizeDelta = {0, lines.size() * LINE + 2 * PADDING};
    scroll.content = &contentRect;
    for (size_t i = 0; i < lines.size(); ++i) {
        GameObject& line = content.CreateChild("Line" + std::to_string(i));
        auto& rect = line.AddComponent<RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {-32, LINE};
        rect.anchoredPosition = {0, -PADDING - i * LINE};
        Label(line, lines[i], 17, i % 4 == 0 ? TEXT : TEXT_DIM, HorizontalAlign::LEFT, i % 4 == 0).raycastTarget = false;
    }
    // A line that crosses the edge sticks out by less than its own height, so a strip one line
    // high is enough. The strips are created after the list so that they are drawn over it.
    CoverOverflow(panel, "Notes Top Cover", top - LINE, LINE);
    CoverOverflow(panel, "Notes Bottom Cover", top + height, LINE);
}

// The list is read in groups of four: AddScrollView makes each line whose index divides by 4 a
// bold heading. A short group needs an empty string to fill it, or the headings after it land on
// the wrong lines.
const std::vector<std::string> NOTES = {
    "Skeleton",        "Bones, slots and vector attachments,",  "posed each frame on game time.", "",
    "Animations",      "stand and run loop; attack plays once",  "and mixes back into the loop.", "",
    "Particles",       "The brazier's flame and the sparks of", "a landed swing use the seeded", "random generator.",
    "Sound",           "Clips are synthesized from recipes:",   "Click, Hit1..Hit3, Victory.",   "",
    "Interface",       "This list scrolls with a drag or the",  "mouse wheel, with inertia and",  "elastic ends.",
};

void AddPanel(World& world, SkeletonAnimation& figure) {
    world.Create("EventSystem").AddComponent<EventSystem>();
    GameObject& canvasObject = world.Create("Canvas");
    canvasObject.AddComponent<UiCanvas>();
    canvasObject.AddComponent<RectTransform>();  // pointer positions are mapped through it
    GameObject& panel = canvasObject.CreateChild("Panel");
    Place(panel, {1, 0.5f}, {1, 0.5f}, {-28, 0}, {392, 664});
    Panel(panel, PANEL, ImageShape::ROUNDED_RECTANGLE, 16);

    Heading(panel, "Title", "Sandbox", 22, 34, TEXT, true);
    Heading(panel, "Subtitle", "The engine's scene layer at work", 74, 17, TEXT_DIM);

    Button& attack = AddButton(panel, "Attack", -89, 118);
    AudioSourceComponent& click = AddSound(attack.gameObject(), "Click");
    // The toggle is created before the attack listener because that listener captures it.
    Toggle& run = AddToggle(panel, "Run", 192);
    attack.onClick.AddListener([&figure, &run, &click] {
        click.Play();
        figure.state().SetAnimation(0, "attack", false);
        // The loop that follows the attack is chosen when the button is clicked, from the toggle's
        // state at that moment.
        figure.state().AddAnimation(0, run.isOn() ? "run" : "stand", true, 0);
    });
    Button& fanfare = AddButton(panel, "Fanfare", 89, 118);
    AudioSourceComponent& victory = AddSound(fanfare.gameObject(), "Victory", MixerGroup::UI, 0.6f);
    fanfare.onClick.AddListener([&victory] { victory.Play(); });

    AudioSourceComponent& toggleClick = AddSound(run.gameObject(), "Click");
    run.onValueChanged.AddListener([&figure, &toggleClick](bool on) {
        toggleClick.Play();
        figure.state().SetAnimation(0, on ? "run" : "stand", true);
    });

    Text& speedLabel = Heading(panel, "Speed Label", "Animation speed 1.00x", 248, 19, TEXT);
    Slider& speed = AddSlider(panel, 282, 0.25f, 2, 1);
    speed.onValueChanged.AddListener([&figure, &speedLabel](float value) {
        figure.timeScale = value;
        char text[48];
        // The longest text in the slider's range, such as "Animation speed 2.00x", needs 22 bytes
        // with its terminator, so the buffer has room to spare.
        std::snprintf(text, sizeof text, "Animation speed %.2fx", value);
        speedLabel.SetText(text);
    });

    AddScrollView(panel, 366, 256, NOTES);
    // This heading must be created after the scroll view: the top cover spans 336 to 366 below the
    // panel's edge and would otherwise hide most of the heading, which starts at 332.
    Heading(panel, "Notes Heading", "Notes", 332, 19, TEXT, true);
}

}  // namespace

void SandboxScene::Build(World& world) {
    AddCamera(world);
    AddScenery(world);
    AddBrazier(world);
    SkeletonAnimation& figure = AddFigure(world);
    ParticleEmitter& sparks = AddHitSparks(world);
    // The hit sound sits on the sparks' object and uses the DEFAULT mixer group, apart from the
    // panel's sounds in the UI group.
    WireHits(figure, sparks, AddSound(sparks.gameObject(), "Hit1", MixerGroup::DEFAULT));
    AddPanel(world, figure);
}
