/*
 * Assembles the steering interface from nested HUD elements, without any layout data. Build makes
 * the full-screen scroll view for the field first, then hooks up the listeners, then adds one
 * panel per kind of unit to the HUD's controls area. A panel starts switched off and receives its
 * joystick, then its buttons, then the covers and key chips that hang on those buttons. What was
 * built is reported by filling in pointers on the Controls, Hud and Game objects, which do the
 * work during play.
 */
#include "battle_ui/ControlsBuilder.h"

#include "battle/Game.h"
#include "battle_ui/ArcherControls.h"
#include "battle_ui/Controls.h"
#include "battle_ui/ControlsButton.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudWidgets.h"
#include "battle_ui/UserInterface.h"
#include "platform/scene/LineRendererComponent.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiCanvas.h"

namespace {

using Spot = HudWidgets::Spot;
using engine::Vec2;

// Fractions of the parent's size, used as anchors and pivots. Offsets from BOTTOM_RIGHT therefore
// need a negative x to land on the screen.
constexpr Vec2 BOTTOM_LEFT{0, 0};
constexpr Vec2 BOTTOM_RIGHT{1, 0};
constexpr Vec2 CENTRE{0.5f, 0.5f};

// Canvas units of the 1280 x 720 screen. The controls sit low in the bottom corners and small,
// over the near edge of the lane, so the steered unit and the enemies coming at it stay in
// sight; the key chips overlap their controls' lower edges to stay on screen.
constexpr Vec2 JOYSTICK_AT{100, 92};
// Centred at (100, 92), the base covers 30 to 170 across and 22 to 162 up.
constexpr float JOYSTICK_SIZE = 140;
constexpr float KNOB_SIZE = 62;
// The attack button reaches from 150 to 34 units left of the right edge and the block button from
// 256 to 172, which leaves a gap of 22 between two thumbs' targets. Moving or enlarging one has to
// respect that gap.
constexpr Vec2 ATTACK_AT{-92, 88};
constexpr float ATTACK_SIZE = 116;
constexpr Vec2 BLOCK_AT{-214, 60};
constexpr float BLOCK_SIZE = 84;
constexpr Vec2 HANDLE_AT{-130, 96};
constexpr float HANDLE_SIZE = 70;
constexpr Vec2 ARROW_CAM_AT{-70, 214};
constexpr float ARROW_CAM_SIZE = 76;
constexpr float HINT_HEIGHT = 26;
// Of a chip's 26 units, 12 lie over the control and 14 hang below it. The block button ends 18
// above the screen's edge, so its chip ends at 4; a smaller overlap or a lower button soon pushes
// it off.
constexpr float HINT_OVERLAP = 12;
constexpr Vec2 MOUSE_HINT_AT{-92, 72};
constexpr Vec2 MOUSE_HINT_SIZE{88, 70};
// The field shows through every panel.
constexpr float PANEL_ALPHA = 0.8f;
// Below the HUD, which draws over the field on the default order.
constexpr int FIELD_SORTING_ORDER = -1000;
constexpr float WHEEL_STEP = 60;
constexpr float PULL_BACK_LINE_WIDTH = 0.07f;

// Translucent, so the button's picture stays readable under the cover.
constexpr engine::Color COOLDOWN_COVER = HudStyle::Hex(0x0a0e14, 0.72f);

// Dereferences without a check: the object must already carry a RectTransform.
engine::RectTransform& Rect(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

// A panel catches the pointer unless told otherwise, so the image is returned for callers to clear
// raycastTarget on mere decoration.
engine::Image& Circle(engine::GameObject& object, engine::Color color) {
    return HudWidgets::Panel(object, color, engine::ImageShape::CIRCLE);
}

}  // namespace

// The scroll view and both listeners come before the check for the controls area, so a HUD without
// that area can still scroll the field and deselect.
void ControlsBuilder::Build(engine::World& world, Hud& hud, Game& game) {
    BuildFieldScrollView(world, game);
    if (hud.deselectButton)
        hud.deselectButton->onClick.AddListener([] {
            // The interface is looked up at each click, not captured here, because it may not
            // exist yet or any more when the listener runs.
            if (UserInterface::instance) UserInterface::instance->DeselectUnit();
        });
    // Goes through a static function and captures no panel, so it can be registered before the
    // archer's panel is built.
    game.shotByPlayer.AddListener([](Arrow& shot) { ArcherControls::TakeArrow(shot); });
    // A HUD without the area does without the panels.
    if (!hud.controlsArea) return;
    engine::GameObject& area = hud.controlsArea->gameObject();
    // The two flags are hasCooldowns and leaps: this panel gets the F chip and no covers. The
    // caster's panel below has them the other way round, and the panels that leave them out get
    // neither.
    hud.vorlashControls = &BuildPanel(area, "VorlashControls", {ControlsIcons::Sword(), ControlsIcons::Shield(), false, true});
    hud.minerControls = &BuildPanel(area, "MinerControls", {ControlsIcons::Pick(), ControlsIcons::Sword()});
    hud.quenrikControls = &BuildPanel(area, "QuenrikControls", {ControlsIcons::Spear(), ControlsIcons::Shield()});
    hud.zendrithControls =
        &BuildPanel(area, "ZendrithControls", {ControlsIcons::FireWave(), ControlsIcons::Summon(), true, false});
    hud.archerControls = &BuildArcherPanel(area);
}

// ---- the field ----

void ControlsBuilder::BuildFieldScrollView(engine::World& world, Game& game) {
    engine::GameObject& root = world.Create("BackgroundScrollView");
    root.AddComponent<engine::RectTransform>().pivot = {0, 0};
    auto& canvas = root.AddComponent<engine::UiCanvas>();
    // Canvas units are screen pixels, as the camera bounds measure the field in pixels.
    canvas.scaleMode = engine::CanvasScaleMode::CONSTANT_PIXEL_SIZE;
    canvas.sortingOrder = FIELD_SORTING_ORDER;

    engine::GameObject& view = HudWidgets::Element(root, "ScrollView", Spot::Fill());
    // Invisible, but it catches the pointer wherever the HUD has nothing.
    HudWidgets::Panel(view, HudStyle::CLEAR, engine::ImageShape::RECTANGLE);
    // Viewport and content start with no size and are pinned by their lower-left corners, so a
    // size given later extends them up and to the right.
    engine::GameObject& viewport = HudWidgets::Element(view, "Viewport", Spot::Pinned(BOTTOM_LEFT, BOTTOM_LEFT, {}, {}));
    engine::GameObject& content = HudWidgets::Element(viewport, "Content", Spot::Pinned(BOTTOM_LEFT, BOTTOM_LEFT, {}, {}));

    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.viewport = &Rect(viewport);
    scroll.content = &Rect(content);
    // The field scrolls sideways only.
    scroll.vertical = false;
    scroll.scrollSensitivity = WHEEL_STEP;
    // Holds the game by reference, so the game has to outlive this scroll view.
    scroll.onValueChanged.AddListener([&game](Vec2 position) { game.ScrollRectMove(position); });
    auto& release = view.AddComponent<engine::EventTrigger>();
    release.onPointerUp.AddListener([](const engine::PointerEventData& event) {
        if (UserInterface::instance) UserInterface::instance->PointerUpOnScrollView(event);
    });

    game.backgroundScrollRect = &scroll;
    game.backgroundViewPort = &Rect(viewport);
    game.backgroundContent = &Rect(content);
}

// ---- the panels ----

// Panels are built switched off, so they wake up complete the first time the HUD shows one.
engine::GameObject& ControlsBuilder::EmptyPanel(engine::GameObject& area, const std::string& name) {
    // Fills the whole area, so the corner anchors of the controls inside are measured from the
    // area's own corners. The group's alpha fades everything in the panel together.
    engine::GameObject& panel = HudWidgets::Element(area, name, Spot::Fill());
    panel.AddComponent<engine::CanvasGroup>().alpha = PANEL_ALPHA;
    // Has to happen here, before the callers add their components: on an active object a Controls
    // could wake up while its joystick and buttons are still null.
    panel.SetActive(false);
    return panel;
}

// The buttons must exist before the covers and chips, which become their children, and the covers
// must come before the chips because Cooldown relies on the glow being the button's last child.
Controls& ControlsBuilder::BuildPanel(engine::GameObject& area, const std::string& name, const PanelLook& look) {
    engine::GameObject& panel = EmptyPanel(area, name);
    auto& controls = panel.AddComponent<Controls>();
    BuildJoystick(panel, controls);
    controls.attackButton = &ActionButton(panel, "AttackButton", ATTACK_AT, ATTACK_SIZE, look.attack);
    controls.blockButton = &ActionButton(panel, "BlockButton", BLOCK_AT, BLOCK_SIZE, look.block);
    // Without cooldowns both cover pointers stay null, and code that updates them has to allow for
    // that.
    if (look.hasCooldowns) {
        controls.primaryCooldown = &Cooldown(*controls.attackButton);
        controls.secondaryCooldown = &Cooldown(*controls.blockButton);
    }
    // Under their buttons, so a hidden button takes its key along.
    controls.keyHints.push_back(&KeyHint(controls.attackButton->gameObject(), "SPACE", {0.5f, 0}, {0, HINT_OVERLAP}, 80));
    controls.keyHints.push_back(&KeyHint(controls.blockButton->gameObject(), "Q", {0.5f, 0}, {0, HINT_OVERLAP}, 36));
    // Kept out of keyHints so that it can be shown by a rule of its own. Anchored to the button's
    // upper right corner, the 36 wide chip runs from 26 units inside the right edge to 10 outside
    // it.
    if (look.leaps) controls.leapKeyHint = &KeyHint(controls.attackButton->gameObject(), "F", {1, 1}, {-8, -4}, 36);
    return controls;
}

// Fills the same base fields as BuildPanel where the archer has a counterpart, but sets no block
// button, covers or leap hint.
ArcherControls& ControlsBuilder::BuildArcherPanel(engine::GameObject& area) {
    engine::GameObject& panel = EmptyPanel(area, "ArcherControls");
    auto& controls = panel.AddComponent<ArcherControls>();
    BuildJoystick(panel, controls);

    controls.attackButton = &ActionButton(panel, "AttackButton", HANDLE_AT, HANDLE_SIZE, ControlsIcons::Nock());
    // The handle only follows the finger; it never takes a touch of its own.
    controls.attackButton->GetComponent<engine::Image>()->raycastTarget = false;

    engine::GameObject& cam = HudWidgets::Element(panel, "ArrowCam", Spot::Pinned(BOTTOM_RIGHT, CENTRE, ARROW_CAM_AT,
                                                                                 {ARROW_CAM_SIZE, ARROW_CAM_SIZE}));
    engine::Image& plate = Circle(cam, HudStyle::PANEL);
    HudWidgets::Picture(HudWidgets::Element(cam, "Icon", Spot::Fill(ARROW_CAM_SIZE * 0.2f)), ControlsIcons::ArrowCam());
    controls.arrowCam = &HudWidgets::MakeButton(cam, plate);
    // The trigger sits beside the button because a hold needs the press and the release as
    // separate events, where a click gives only one.
    auto& hold = cam.AddComponent<engine::EventTrigger>();
    hold.onPointerDown.AddListener([&controls](const engine::PointerEventData&) { controls.OnPointerDown(); });
    hold.onPointerUp.AddListener([&controls](const engine::PointerEventData&) { controls.OnPointerUp(); });

    engine::GameObject& mouse =
        HudWidgets::Element(panel, "Key Mouse", Spot::Pinned(BOTTOM_RIGHT, CENTRE, MOUSE_HINT_AT, MOUSE_HINT_SIZE));
    // Joins the W A S D chip that BuildJoystick has already put in the list.
    controls.keyHints.push_back(&mouse);
    HudWidgets::Panel(mouse, HudStyle::PANEL, engine::ImageShape::ROUNDED_RECTANGLE, 12).raycastTarget = false;
    HudWidgets::Picture(HudWidgets::Element(mouse, "Icon", Spot::Fill(10)), ControlsIcons::MouseDraw());

    // A child of the panel, so it disappears along with it.
    engine::GameObject& line = panel.CreateChild("PullBackLine");
    auto& pull = line.AddComponent<engine::LineRendererComponent>();
    pull.line.width = PULL_BACK_LINE_WIDTH;
    pull.line.color = HudStyle::GOLD_LIGHT;
    pull.sortingLayer = "Effects";
    controls.pullBackLine = &pull;
    return controls;
}

// The circles let the pointer through because the stick is read from a whole quarter of the
// screen, not from these shapes.
void ControlsBuilder::BuildJoystick(engine::GameObject& panel, Controls& controls) {
    engine::GameObject& base = HudWidgets::Element(panel, "Joystick", Spot::Pinned(BOTTOM_LEFT, CENTRE, JOYSTICK_AT,
                                                                                  {JOYSTICK_SIZE, JOYSTICK_SIZE}));
    Circle(base, HudStyle::Hex(0x1b2430, 0.35f)).raycastTarget = false;
    HudWidgets::Picture(HudWidgets::Element(base, "Rim", Spot::Fill()), ControlsIcons::Glow(), HudStyle::GOLD_DARK);
    // As a child of the base, centred with no offset, the knob has its rest place at the base's
    // middle. Controls lets it travel 75 units, so its centre can pass the 70 unit rim slightly.
    engine::GameObject& knob = HudWidgets::Element(base, "Knob", Spot::Centered({}, {KNOB_SIZE, KNOB_SIZE}));
    Circle(knob, HudStyle::GOLD_DARK).raycastTarget = false;
    Circle(HudWidgets::Element(knob, "Face", Spot::Fill(6)), HudStyle::GOLD).raycastTarget = false;
    Circle(HudWidgets::Element(knob, "Shine", Spot::Centered({-8, 9}, {20, 14})), HudStyle::GOLD_LIGHT).raycastTarget =
        false;
    controls.joystick = &Rect(knob);

    // Hangs on the panel, not on the knob, so it stays put while the knob moves. Its top is at 92
    // - (70 - 12) = 34 and its bottom at 8.
    controls.keyHints.push_back(
        &KeyHint(panel, "W A S D", BOTTOM_LEFT, JOYSTICK_AT - Vec2{0, JOYSTICK_SIZE / 2 - HINT_OVERLAP}, 92));
}

// Later children draw over earlier ones: face, picture, then glow. Only the outer circle is left
// to catch presses for the button. Insets scale with the size: at 116 the gold rim is 5.8 wide and
// the picture is inset by 23.2.
ControlsButton& ControlsBuilder::ActionButton(engine::GameObject& parent, const std::string& name, Vec2 position,
                                              float size, const ControlsIcons::Icon& icon) {
    engine::GameObject& object = HudWidgets::Element(parent, name, Spot::Pinned(BOTTOM_RIGHT, CENTRE, position, {size, size}));
    Circle(object, HudStyle::GOLD_DARK);
    Circle(HudWidgets::Element(object, "Face", Spot::Fill(size * 0.05f)), HudStyle::PANEL_RAISED).raycastTarget = false;
    HudWidgets::Picture(HudWidgets::Element(object, "Icon", Spot::Fill(size * 0.2f)), icon);
    // The name has to be ControlsButton::GLOW, since the animation finds the child by it.
    engine::Image& glow =
        HudWidgets::Picture(HudWidgets::Element(object, ControlsButton::GLOW, Spot::Fill()), ControlsIcons::Glow());
    glow.color.a = 0;
    auto& button = object.AddComponent<ControlsButton>();
    auto& animator = object.AddComponent<engine::Animator>();
    animator.controller = ControlsButton::Controller();
    // Keeps the press animation running at full speed when game time is slowed or stopped.
    animator.useUnscaledTime = true;
    button.animator = &animator;
    return button;
}

// Moves itself one place down among the siblings, which puts it just below the glow only while the
// glow is the last child: face 0, picture 1, glow 2, cover 3 becomes cover 2, glow 3. Called after
// a key chip was added, it would end up over the glow instead.
engine::Image& ControlsBuilder::Cooldown(ControlsButton& button) {
    engine::GameObject& cover = HudWidgets::Element(button.gameObject(), "Cooldown", Spot::Fill(0));
    engine::Image& image = Circle(cover, COOLDOWN_COVER);
    image.raycastTarget = false;
    image.fillMethod = engine::FillMethod::RADIAL_360;
    // Nothing is covered at first; 1 would cover the full circle and 0.25 a quarter of it.
    image.fillAmount = 0;
    // Drawn over the picture, under the glow.
    cover.SetSiblingIndex(cover.SiblingIndex() - 1);
    return image;
}

// The pivot is the chip's top centre, so position says where the middle of its upper edge goes,
// relative to the anchor.
engine::GameObject& ControlsBuilder::KeyHint(engine::GameObject& parent, const std::string& key, Vec2 anchor,
                                             Vec2 position, float width) {
    engine::GameObject& chip =
        HudWidgets::Element(parent, "Key " + key, Spot::Pinned(anchor, {0.5f, 1}, position, {width, HINT_HEIGHT}));
    // Lets a press on the chip through to the button it overlaps.
    HudWidgets::Panel(chip, HudStyle::PANEL, engine::ImageShape::ROUNDED_RECTANGLE, 8).raycastTarget = false;
    HudWidgets::Label(HudWidgets::Element(chip, "Label", Spot::Fill()), key, 16, HudStyle::GOLD_LIGHT,
                      engine::HorizontalAlign::CENTER, true);
    return chip;
}
