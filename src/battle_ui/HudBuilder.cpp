/*
 * Assembles the battle HUD in code as one tree of objects under a root that stays inactive until
 * the last step. HudBuilder::Build adds the Hud component early and passes it to helpers that lay
 * out a group, store pointers to its parts in that Hud and bind clicks and toggles to its methods.
 * Places count from an anchor on the parent with y going up, so rows below the top edge are
 * negative. The row constants build on one another, and two assertions stop compilation if the
 * stack reaches too far down. Child names matter: the animator controllers are given them as
 * targets.
 */
#include "battle_ui/HudBuilder.h"

#include <array>
#include <string>

#include "battle_ui/Hud.h"
#include "battle_ui/HudAnimations.h"
#include "battle_ui/HudFieldStrip.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/HudInventory.h"
#include "battle_ui/HudPopIn.h"
#include "battle_ui/HudPromptsBuilder.h"
#include "battle_ui/HudScreens.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudTextWrap.h"
#include "battle_ui/HudUnitButton.h"
#include "battle_ui/HudWidgets.h"
#include "battle_ui/InventoryCard.h"
#include "battle_ui/TimerView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiCanvas.h"

namespace {

using Spot = HudWidgets::Spot;
using engine::GameObject;
using engine::Vec2;
using namespace HudStyle;

// Points on a rectangle as shares of its width and height, counted from the lower left. They serve
// both as the anchor on the parent and as the pivot of the piece itself.
constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 TOP_RIGHT{1, 1};
constexpr Vec2 TOP{0.5f, 1};
constexpr Vec2 LEFT{0, 0.5f};

// Over canvases made later with the default order (the field's own touch layer).
constexpr int SORTING_ORDER = 10;

// The height 108 is repeated as a plain number in HudBuilder::SECOND_ROW, and the build buttons
// share it. Change them together, or the second row overlaps the first or drifts away from it.
constexpr Vec2 COUNTERS_SIZE{184, 108};
constexpr Vec2 BUILD_BUTTON_SIZE{88, 108};
constexpr float BUILD_BUTTON_GAP = 8;
constexpr Vec2 STANCE_SIZE{80, 96};
constexpr float STANCE_GAP = 8;
constexpr float PAUSE_SIZE = 60;
constexpr float SECOND_ROW = HudBuilder::SECOND_ROW;
constexpr float ITEMS_TOGGLE_SIZE = 64;
constexpr float CARD_SIZE = 68;
// Under the item bar, above the tallest units' heads; the tip box comes under it.
constexpr float STRIP_ROW = SECOND_ROW + (CARD_SIZE + 2 * HudInventory::BAR_PADDING - ITEMS_TOGGLE_SIZE) / 2 -
                            (CARD_SIZE + 2 * HudInventory::BAR_PADDING) - 10;
// The padded strip leaves 36 - 2 * 6 = 24 units of height for the gauges and the track.
constexpr Vec2 STRIP_SIZE{640, 36};
constexpr float GAUGE_WIDTH = 92;
constexpr float STRIP_PADDING = 6;
constexpr float STATUE_MARK_WIDTH = 8;
constexpr float VIEW_EDGE = 2;
// The box starts 12 units under the strip's lower edge. Going down means subtracting, so the
// strip's height is taken off its own row.
constexpr float TIP_ROW = STRIP_ROW - STRIP_SIZE.y - 12;
constexpr Vec2 TIMER_SIZE{150, 56};
constexpr float DIGIT_WIDTH = 22;
// The bar's height is counted from SECOND_ROW, although the bar is raised a little to centre on
// its toggle, so the check is slightly stricter than the real lower edge.
static_assert(-SECOND_ROW + CARD_SIZE + 2 * HudInventory::BAR_PADDING <= HudBuilder::TOP_AREA,
              "the HUD's controls stay out of the control panels' part of the screen");
// The 72 is the tip box's height and is written again in BuildTipBox; a taller box must change
// both, or this check no longer covers it.
static_assert(-TIP_ROW + 72 <= HudBuilder::TOP_AREA, "the tip box stays over the field's sky");

GameObject& Element(GameObject& parent, const std::string& name, const Spot& spot) {
    return HudWidgets::Element(parent, name, spot);
}

// Anchor and pivot are the same corner, so the position is the gap between the two corners: {10,
// -8} puts a piece 10 right of and 8 below its parent's corner.
Spot TopLeftAt(Vec2 position, Vec2 size) { return Spot::Pinned(TOP_LEFT, TOP_LEFT, position, size); }
// Measured from the right corner, so x has to be negative to keep the piece inside its parent.
Spot TopRightAt(Vec2 position, Vec2 size) { return Spot::Pinned(TOP_RIGHT, TOP_RIGHT, position, size); }

// The lookup goes by name alone: any object found as "EventSystem" keeps a second one from being
// made, so building again in the same world adds no duplicate.
void MakeEventSystem(engine::World& world) {
    if (!world.Find("EventSystem")) world.Create("EventSystem").AddComponent<engine::EventSystem>();
}

// ---- counters ----

engine::Text& Counter(GameObject& panel, const std::string& name, const HudIcons::Icon& icon, float y,
                      engine::Animator*& animator) {
    // Ten units stay free at either side, so a row is 184 - 20 = 164 wide. With tops at -8 and -56
    // and a height of 44, the two rows end at -52 and -100, inside the panel's 108.
    GameObject& counter = Element(panel, name, TopLeftAt({10, y}, {COUNTERS_SIZE.x - 20, 44}));
    // The icon and the number hang on this inner object so that the shake can move both while the
    // counter keeps its own place in the panel.
    GameObject& shaker = Element(counter, "Shaker", Spot::Fill());
    HudWidgets::Picture(Element(shaker, "Icon", Spot::Pinned(LEFT, LEFT, {0, 0}, {38, 38})), icon);
    // The label is 52 narrower than the row and its centre is moved 26 right, so all of the cut
    // falls on the left, where the 38 wide icon sits. The right edges still meet.
    engine::Text& value = HudWidgets::Label(Element(shaker, "Value", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {26, 0}, {-52, 0}}),
                                            "0", 30, TEXT, engine::HorizontalAlign::LEFT, true);
    // The caller's pointer is set through the reference parameter, so the Hud can start the
    // animation later. The paths below start at this object, and renaming "Shaker" or "Value"
    // would break them.
    animator = &counter.AddComponent<engine::Animator>();
    // TEXT is also the label's own colour, so the red flash ends on the colour it started from.
    animator->controller = HudAnimations::CounterShake("Shaker", "Shaker/Value", TEXT);
    return value;
}

void BuildCounters(GameObject& root, Hud& hud) {
    GameObject& panel = Element(root, "Counters", TopLeftAt({MARGIN, -MARGIN}, COUNTERS_SIZE));
    HudWidgets::Panel(panel, PANEL).raycastTarget = false;
    hud.gold = &Counter(panel, "Gold", HudIcons::Gold(), -8, hud.goldAnimator);
    hud.population = &Counter(panel, "Population", HudIcons::Population(), -56, hud.populationAnimator);
}

// ---- build buttons ----

engine::Button& UnitButton(GameObject& root, Hud& hud, int index, Vec2 slot) {
    using Build = void (Hud::*)();
    // Paired by index with Hud::BUILD_BUTTON_TYPES, from which the picture and the unit type come.
    // Both lists need the same order, or a button would show one unit and build another.
    static constexpr std::array<Build, Hud::BUILD_BUTTON_COUNT> BUILDS = {
        &Hud::BuildMiner, &Hud::BuildVorlash, &Hud::BuildArcher, &Hud::BuildQuenrik, &Hud::BuildZendrith, &Hud::BuildGiant};
    const UnitType type = Hud::BUILD_BUTTON_TYPES[index];
    GameObject& object = Element(root, "Build " + std::to_string(index), TopLeftAt(slot, BUILD_BUTTON_SIZE));
    // This panel stays a raycast target because it is the button's touch surface; the decoration
    // above it switches that off.
    engine::Image& back = HudWidgets::Panel(object, PANEL);
    auto& unitButton = object.AddComponent<HudUnitButton>();
    unitButton.unitType = type;

    // The ring is built from stacked circles: the track at the back, the gold ring over it and a
    // plate on top that hides the middle.
    GameObject& track = Element(object, "Ring Track", Spot::Pinned(TOP, TOP, {0, -6}, {72, 72}));
    HudWidgets::Panel(track, PANEL_EDGE, engine::ImageShape::CIRCLE).raycastTarget = false;
    GameObject& ring = Element(track, "Ring", Spot::Fill());
    engine::Image& ringImage = HudWidgets::Panel(ring, GOLD, engine::ImageShape::CIRCLE);
    // A radial fill lets the circle be shown as a growing or shrinking slice, which is how build
    // progress appears around the plate.
    ringImage.fillMethod = engine::FillMethod::RADIAL_360;
    ringImage.raycastTarget = false;
    unitButton.buildTimer = &ringImage;
    // Inset by 5 on every side, the plate is 62 wide inside the 72 wide track, so a band 5 units
    // thick is all that shows of the ring.
    GameObject& plate = Element(track, "Plate", Spot::Fill(5));
    HudWidgets::Panel(plate, FRIENDLY_DARK, engine::ImageShape::CIRCLE).raycastTarget = false;
    HudWidgets::Picture(Element(plate, "Icon", Spot::Fill(6)), HudIcons::UnitKind(type));

    GameObject& cost = Element(object, "Cost", Spot::Pinned({0.5f, 0}, {0.5f, 0}, {0, 5}, {BUILD_BUTTON_SIZE.x - 10, 24}));
    HudWidgets::Picture(Element(cost, "Coin", Spot::Pinned(LEFT, LEFT, {0, 0}, {18, 18})), HudIcons::Gold());
    // Up to four digits fit right of the coin.
    unitButton.cost = &HudWidgets::Label(Element(cost, "Value", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-20, 0}}), "0",
                                         19, GOLD_LIGHT, engine::HorizontalAlign::CENTER, true);

    // The pivot is the badge's centre, set 9 units in from the corner. With a radius of 15 it
    // sticks out 6 units past the button's top and right edges.
    GameObject& badge = Element(object, "Queue", Spot::Pinned(TOP_RIGHT, {0.5f, 0.5f}, {-9, -9}, {30, 30}));
    HudWidgets::Panel(badge, GOLD, engine::ImageShape::CIRCLE).raycastTarget = false;
    unitButton.queueCount = &HudWidgets::Label(Element(badge, "Count", Spot::Fill()), "0", 18, PANEL_SOLID,
                                               engine::HorizontalAlign::CENTER, true);
    unitButton.queueBadge = &badge;

    // Mirrors the queue badge on the left corner: a radius of 16 less the offset of 9 lets it
    // stick out 7 units.
    GameObject& cancel = Element(object, "Cancel", Spot::Pinned(TOP_LEFT, {0.5f, 0.5f}, {9, -9}, {32, 32}));
    engine::Image& cancelBack = HudWidgets::Panel(cancel, DANGER, engine::ImageShape::CIRCLE);
    HudWidgets::Picture(Element(cancel, "Cross", Spot::Fill(9)), HudIcons::Close());
    unitButton.cancelButton = &HudWidgets::MakeButton(cancel, cancelBack);
    // The capture refers to the component itself, not to this function's local name, so it stays
    // valid after the return for as long as the component lives.
    unitButton.cancelButton->onClick.AddListener([&unitButton] { unitButton.CancelButton(); });

    // An idle button shows neither progress, queue nor cancel. The track and the plate stay on, as
    // they frame the picture.
    for (GameObject* part : {&ring, &badge, &cancel}) part->SetActive(false);
    engine::Button& button = HudWidgets::MakeButton(object, back);
    // Copied into a local so that the listener can hold the method pointer by value; `index`
    // itself is gone once this function returns.
    const Build build = BUILDS[static_cast<size_t>(index)];
    button.onClick.AddListener([&hud, build] { (hud.*build)(); });
    return button;
}

void BuildUnitButtons(GameObject& root, Hud& hud) {
    // The first button starts 12 units right of the counters panel.
    const float left = MARGIN + COUNTERS_SIZE.x + 12;
    for (int i = 0; i < Hud::BUILD_BUTTON_COUNT; ++i) {
        // Slots are 88 + 8 = 96 apart, so button 2 starts at left + 192.
        const Vec2 slot{left + static_cast<float>(i) * (BUILD_BUTTON_SIZE.x + BUILD_BUTTON_GAP), -MARGIN};
        // The slots are kept in the Hud next to the buttons, added in the same order, so one index
        // finds a button and its original place.
        hud.buildButtonSlots.push_back(slot);
        hud.unitBuildButtons.push_back(&UnitButton(root, hud, i, slot));
    }
}

// ---- stances and pause ----

engine::Toggle& StanceToggle(GameObject& group, const std::string& name, const std::string& term,
                             const HudIcons::Icon& icon, int place) {
    // Places 0, 1 and 2 give x = 0, 88 and 176.
    const float x = static_cast<float>(place) * (STANCE_SIZE.x + STANCE_GAP);
    GameObject& object = Element(group, name, TopLeftAt({x, 0}, STANCE_SIZE));
    engine::Image& back = HudWidgets::Panel(object, PANEL);
    // Handed to MakeToggle as the graphic for the "on" state. The inset of 3 leaves a rim of the
    // back panel around it.
    engine::Image& on = HudWidgets::Panel(Element(object, "On", Spot::Fill(3)), FRIENDLY,
                                          engine::ImageShape::ROUNDED_RECTANGLE, 10);
    on.raycastTarget = false;
    HudWidgets::Picture(Element(object, "Icon", Spot::Pinned(TOP, TOP, {0, -8}, {50, 50})), icon);
    HudWidgets::Term(Element(object, "Label", Spot::Pinned({0.5f, 0}, {0.5f, 0}, {0, 6}, {STANCE_SIZE.x, 22})), term, 16,
                     TEXT, true);
    engine::Toggle& toggle = HudWidgets::MakeToggle(object, back, on);
    // The group must already carry its ToggleGroup component here, which is why BuildStances adds
    // it before making the toggles.
    toggle.SetGroup(group.GetComponent<engine::ToggleGroup>());
    return toggle;
}

void BuildStances(GameObject& root, Hud& hud) {
    // Three toggles and the two gaps between them: 3 * 80 + 2 * 8 = 256. A fourth stance needs a
    // wider group.
    const float width = 3 * STANCE_SIZE.x + 2 * STANCE_GAP;
    // The right edge is placed past the margin, the 60 wide pause button and a gap of 12.
    GameObject& group = Element(root, "Stances", TopRightAt({-(MARGIN + PAUSE_SIZE + 12), -MARGIN}, {width, STANCE_SIZE.y}));
    group.AddComponent<engine::ToggleGroup>();
    engine::Toggle& garrison = StanceToggle(group, "Garrison", "Hud/Garrison", HudIcons::Garrison(), 0);
    engine::Toggle& defend = StanceToggle(group, "Defend", "Hud/Defend", HudIcons::Defend(), 1);
    engine::Toggle& attack = StanceToggle(group, "Attack", "Hud/Attack", HudIcons::Attack(), 2);
    // A battle opens in defence.
    defend.SetIsOnWithoutNotify(true);
    // The listeners are added after the opening stance is set, so building the HUD gives no order
    // to the army. They pass on the switch-off as well as the switch-on, so the Hud's methods
    // receive both values.
    garrison.onValueChanged.AddListener([&hud](bool on) { hud.Garrison(on); });
    defend.onValueChanged.AddListener([&hud](bool on) { hud.Defend(on); });
    attack.onValueChanged.AddListener([&hud](bool on) { hud.Attack(on); });
    hud.garrisonButton = &garrison;
    hud.defendButton = &defend;
    hud.attackButton = &attack;
}

void BuildPauseButton(GameObject& root, Hud& hud) {
    GameObject& object = Element(root, "Pause", TopRightAt({-MARGIN, -MARGIN}, {PAUSE_SIZE, PAUSE_SIZE}));
    engine::Image& back = HudWidgets::Panel(object, PANEL);
    HudWidgets::Picture(Element(object, "Glyph", Spot::Fill(17)), HudIcons::Pause());
    HudWidgets::MakeButton(object, back).onClick.AddListener([&hud] { hud.Pause(); });
}

// ---- the steered unit ----

void BuildSelectionMarker(GameObject& root, Hud& hud) {
    GameObject& marker = Element(root, "Selected Unit", TopLeftAt({MARGIN, SECOND_ROW}, {COUNTERS_SIZE.x + 60, 52}));
    HudWidgets::Panel(marker, PANEL).raycastTarget = false;
    HudWidgets::Panel(Element(marker, "Accent", {{0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {5, -18}}), FRIENDLY_LIGHT,
                      engine::ImageShape::ROUNDED_RECTANGLE, 2)
        .raycastTarget = false;
    // Width is cut by 76 and the centre moved 16 left, which leaves 38 - 16 = 22 free for the
    // accent and 38 + 16 = 54 for the deselect button, itself 40 wide and 7 from the edge.
    engine::Text& label = HudWidgets::Term(Element(marker, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-16, 0}, {-76, 0}}),
                                           "Hud/DirectControl", 19, TEXT, true);
    // Term is given no alignment in this call, so it is set on the label afterwards.
    label.horizontal = engine::HorizontalAlign::LEFT;
    GameObject& deselect = Element(marker, "Deselect", Spot::Pinned({1, 0.5f}, {1, 0.5f}, {-7, 0}, {40, 40}));
    engine::Image& back = HudWidgets::Panel(deselect, DANGER_DARK, engine::ImageShape::CIRCLE);
    HudWidgets::Picture(Element(deselect, "Cross", Spot::Fill(11)), HudIcons::Close());
    hud.deselectButton = &HudWidgets::MakeButton(deselect, back);
    hud.selectedUnit = &marker;
}

void BuildControlsArea(GameObject& root, Hud& hud) {
    // Fills the whole canvas and draws nothing itself; the Hud only keeps its rectangle as the
    // place for the control panels.
    hud.controlsArea = Element(root, "Controls Area", Spot::Fill()).GetComponent<engine::RectTransform>();
}

// ---- item bar ----

InventoryCard& CardTemplate(GameObject& row) {
    GameObject& card = Element(row, "Item Card", Spot::Pinned(LEFT, LEFT, {0, 0}, {CARD_SIZE, CARD_SIZE}));
    // Switched off before its components are added and left so: it is the pattern the inventory
    // gets as its template, not a card to be shown.
    card.SetActive(false);
    engine::Image& back = HudWidgets::Panel(card, PANEL_RAISED);
    auto& inventoryCard = card.AddComponent<InventoryCard>();
    inventoryCard.picture = &HudWidgets::Picture(Element(card, "Picture", Spot::Fill(9)), HudIcons::Items());
    engine::Image& cooldown = HudWidgets::Panel(Element(card, "Cooldown", Spot::Fill()), SCREEN_DIM);
    cooldown.fillMethod = engine::FillMethod::RADIAL_360;
    // Starts empty, so a card without a running cooldown is not dimmed.
    cooldown.fillAmount = 0;
    cooldown.raycastTarget = false;
    inventoryCard.cooldownImage = &cooldown;
    // A negative inset makes the glow larger than the card: 68 + 2 * 3 = 74 units, so it shows as
    // a rim around the face.
    GameObject& activated = Element(card, "Activated", Spot::Fill(-3));
    // The highlight has to cover the whole enlarged square, so it may be stretched out of its own
    // proportions.
    HudWidgets::Picture(activated, HudIcons::Highlight(), GOLD).preserveAspect = false;
    inventoryCard.activated = &activated;
    GameObject& count = Element(card, "Count", Spot::Pinned({1, 0}, {1, 0}, {-3, 3}, {30, 22}));
    HudWidgets::Panel(count, PANEL_SOLID, engine::ImageShape::ROUNDED_RECTANGLE, 8).raycastTarget = false;
    inventoryCard.count = &HudWidgets::Label(Element(count, "Value", Spot::Fill()), "0", 16, GOLD_LIGHT,
                                             engine::HorizontalAlign::CENTER, true);
    inventoryCard.button = &HudWidgets::MakeButton(card, back);
    auto& animator = card.AddComponent<engine::Animator>();
    // Names the child made above; the two strings must stay equal.
    animator.controller = HudAnimations::CardActivation("Activated");
    inventoryCard.animator = &animator;
    return inventoryCard;
}

engine::Animator& ShopButton(GameObject& row, Hud& hud) {
    GameObject& object = Element(row, "Shop", Spot::Pinned(LEFT, LEFT, {0, 0}, {CARD_SIZE, CARD_SIZE}));
    engine::Image& back = HudWidgets::Panel(object, PANEL_RAISED);
    // A blink flashes the whole face gold, under the glyph.
    HudWidgets::Panel(Element(object, "Glow", Spot::Fill()), GOLD).raycastTarget = false;
    HudWidgets::Picture(Element(object, "Glyph", Spot::Fill(12)), HudIcons::Shop());
    HudWidgets::MakeButton(object, back).onClick.AddListener([&hud] {
        // Tested at each click rather than while building, so a shop handler set on the Hud later
        // still takes effect. Without one the player gets a notice.
        if (hud.openShop) hud.openShop();
        else hud.ShowNotice("Hud/ShopSoon");
    });
    auto& animator = object.AddComponent<engine::Animator>();
    animator.controller = HudAnimations::Blink("Glow");
    return animator;
}

void BuildItemBar(GameObject& root, Hud& hud) {
    GameObject& toggleObject =
        Element(root, "Items Toggle", TopRightAt({-MARGIN, SECOND_ROW}, {ITEMS_TOGGLE_SIZE, ITEMS_TOGGLE_SIZE}));
    engine::Image& toggleBack = HudWidgets::Panel(toggleObject, PANEL);
    engine::Image& open = HudWidgets::Panel(Element(toggleObject, "On", Spot::Fill(3)), FRIENDLY_DARK,
                                            engine::ImageShape::ROUNDED_RECTANGLE, 10);
    open.raycastTarget = false;
    HudWidgets::Picture(Element(toggleObject, "Glyph", Spot::Fill(10)), HudIcons::Items());
    engine::Toggle& toggle = HudWidgets::MakeToggle(toggleObject, toggleBack, open);
    // Starts open and without a notification; the listener is added further down, once the
    // inventory it calls exists.
    toggle.SetIsOnWithoutNotify(true);

    const float barHeight = CARD_SIZE + 2 * HudInventory::BAR_PADDING;
    // Raises the bar by half the difference in height so that its middle lines up with the
    // toggle's. With cards of 68 and a toggle of 64 that is 2 units plus the bar's padding.
    const Vec2 rest{-(MARGIN + ITEMS_TOGGLE_SIZE + 8), SECOND_ROW + (barHeight - ITEMS_TOGGLE_SIZE) / 2};
    GameObject& bar = Element(root, "Item Bar", TopRightAt(rest, {CARD_SIZE + 2 * HudInventory::BAR_PADDING, barHeight}));
    HudWidgets::Panel(bar, PANEL);
    auto& group = bar.AddComponent<engine::CanvasGroup>();
    auto& animator = bar.AddComponent<engine::Animator>();
    // The same `rest` lays out the bar and ends the slide, so the bar comes back to the place it
    // was built in.
    animator.controller = HudAnimations::SlideInOut(rest, {48, 0});
    GameObject& row = Element(bar, "Row", Spot::Fill(HudInventory::BAR_PADDING));

    auto& inventory = bar.AddComponent<HudInventory>();
    inventory.toggle = &toggle;
    inventory.animator = &animator;
    inventory.bar = &group;
    // The card and the shop button are children of the same row, at the same left position; the
    // card is inactive, so the two do not show on top of each other.
    inventory.inventoryTemplate = &CardTemplate(row);
    inventory.shopButtonAnimator = &ShopButton(row, hud);
    toggle.onValueChanged.AddListener([&inventory](bool) { inventory.OnToggle(); });
    hud.inventoryToggle = &toggle;
    hud.inventoryHud = &inventory;
}

// ---- the field strip ----

HudFieldStrip::Gauge StatueGauge(GameObject& strip, GameObject& track, const std::string& side, engine::Color colour,
                                 bool onTheRight) {
    // One function serves both ends: the right gauge is anchored to the right edge and its offset
    // is negated, so both sit 6 units inside the strip.
    const Vec2 anchor{onTheRight ? 1.0f : 0.0f, 0.5f};
    const float inward = onTheRight ? -STRIP_PADDING : STRIP_PADDING;
    GameObject& gauge = Element(strip, side + " Statue",
                                Spot::Pinned(anchor, anchor, {inward, 0}, {GAUGE_WIDTH, STRIP_SIZE.y - 2 * STRIP_PADDING}));
    HudWidgets::Panel(gauge, PANEL_EDGE, engine::ImageShape::ROUNDED_RECTANGLE, 6).raycastTarget = false;
    // Only pointers are gathered here, so the struct can be returned by value while the objects
    // stay in the scene tree.
    HudFieldStrip::Gauge result;
    result.root = &gauge;
    engine::Image& fill = HudWidgets::Panel(Element(gauge, "Health", Spot::Fill(2)), colour,
                                            engine::ImageShape::ROUNDED_RECTANGLE, 5);
    fill.raycastTarget = false;
    fill.fillMethod = engine::FillMethod::HORIZONTAL;
    // Each side's bar empties towards its own end of the field.
    fill.fillFromEnd = onTheRight;
    result.fill = &fill;
    result.value = &HudWidgets::Label(Element(gauge, "Value", Spot::Fill()), "100%", 16, TEXT,
                                      engine::HorizontalAlign::CENTER, true);
    // Both anchors have the same x, so the mark keeps its width of 8 and stretches with the track,
    // 4 units taller than it. The x of 0 is a start value: HudFieldStrip moves the anchors to the
    // statue's place.
    const Spot standing{{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {STATUE_MARK_WIDTH, 4}};
    GameObject& statue = Element(track, side + " Statue Mark", standing);
    HudWidgets::Panel(statue, colour, engine::ImageShape::ROUNDED_RECTANGLE, 2).raycastTarget = false;
    result.statueMark = statue.GetComponent<engine::RectTransform>();
    return result;
}

void ViewFrame(GameObject& track, HudFieldStrip& strip) {
    GameObject& view = Element(track, "View", Spot::Fill());
    HudWidgets::Panel(view, GLASS, engine::ImageShape::RECTANGLE).raycastTarget = false;
    // Bottom, top, left and right edge. Each is stretched along its side and has its pivot on it,
    // so the frame stays 2 units thick and inside the view however wide HudFieldStrip makes it.
    const Spot edges[] = {{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, VIEW_EDGE}},
                          {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, VIEW_EDGE}},
                          {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {VIEW_EDGE, 0}},
                          {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {VIEW_EDGE, 0}}};
    for (const Spot& edge : edges)
        HudWidgets::Panel(Element(view, "Edge", edge), GOLD_LIGHT, engine::ImageShape::RECTANGLE).raycastTarget = false;
    strip.view = view.GetComponent<engine::RectTransform>();
}

// Takes no Hud, unlike the other groups: the strip reads the running game by itself.
void BuildFieldStrip(GameObject& root) {
    GameObject& object = Element(root, "Field Strip", Spot::Pinned(TOP, TOP, {0, STRIP_ROW}, STRIP_SIZE));
    HudWidgets::Panel(object, PANEL).raycastTarget = false;
    // Room for one gauge with padding on both sides: 92 + 2 * 6 = 104. Taken off at both ends, it
    // leaves a track 640 - 208 = 432 wide.
    const float side = GAUGE_WIDTH + 2 * STRIP_PADDING;
    GameObject& track = Element(object, "Track", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * side, -2 * STRIP_PADDING}});
    HudWidgets::Panel(track, PANEL_RAISED, engine::ImageShape::ROUNDED_RECTANGLE, 4).raycastTarget = false;
    auto& strip = object.AddComponent<HudFieldStrip>();
    strip.track = track.GetComponent<engine::RectTransform>();
    strip.friendlyMark = FRIENDLY_LIGHT;
    strip.enemyMark = DANGER;
    // Comes before the gauges so that the statue marks, which are children of the same track, lie
    // over the tinted view.
    ViewFrame(track, strip);
    strip.friendlyGauge = StatueGauge(object, track, "Friendly", FRIENDLY, false);
    strip.enemyGauge = StatueGauge(object, track, "Enemy", DANGER, true);
}

// ---- the timer ----

// A pair of digits; the first takes every digit but the last, so it grows to the left.
void DigitPair(GameObject& timer, const std::string& name, float right) {
    // `right` is where the pair's right edge lies, counted from the timer's left edge. The pair is
    // three digits wide: two for the first text and one for the last digit.
    GameObject& pair = Element(timer, name, Spot::Pinned({0, 0.5f}, {1, 0.5f}, {right, 0}, {3 * DIGIT_WIDTH, 40}));
    HudWidgets::Label(Element(pair, "FirstDigit", Spot::Pinned({1, 0.5f}, {1, 0.5f}, {-DIGIT_WIDTH, 0}, {2 * DIGIT_WIDTH, 40})),
                      "0", 34, TEXT, engine::HorizontalAlign::RIGHT, true);
    HudWidgets::Label(Element(pair, "SecondDigit", Spot::Pinned({1, 0.5f}, {1, 0.5f}, {0, 0}, {DIGIT_WIDTH, 40})), "0", 34,
                      TEXT, engine::HorizontalAlign::CENTER, true);
}

void BuildTimer(GameObject& root, Hud& hud) {
    GameObject& timer = Element(root, "Timer", Spot::Pinned(TOP, TOP_LEFT, {HudBuilder::TIMER_LEFT, SECOND_ROW}, TIMER_SIZE));
    HudWidgets::Panel(timer, PANEL).raycastTarget = false;
    const float middle = TIMER_SIZE.x / 2;
    // The timer's middle is 75, so the minutes end at 67 and the 16 wide colon fills 67 to 83.
    DigitPair(timer, "Minutes", middle - 8);
    HudWidgets::Label(Element(timer, "Colon", Spot::Pinned({0, 0.5f}, {0.5f, 0.5f}, {middle, 2}, {16, 40})), ":", 34, GOLD,
                      engine::HorizontalAlign::CENTER, true);
    // Two digits after the colon end at 83 + 44 = 127. The pair's spare third digit reaches back
    // under the colon, which does not show while the first text holds a single digit.
    DigitPair(timer, "Seconds", middle + 8 + 2 * DIGIT_WIDTH);
    hud.timer = &timer;
    hud.timerView = &TimerView::Over(timer);
    // Hidden from the start; the Hud holds the object so that it can be switched on for levels
    // that need it.
    timer.SetActive(false);
}

// ---- tips ----

void BuildTipBox(GameObject& root, Hud& hud) {
    GameObject& tip = Element(root, "Tutorial Message", Spot::Pinned(TOP, TOP, {0, TIP_ROW}, {720, 72}));
    HudWidgets::Panel(tip, PANEL_SOLID, engine::ImageShape::ROUNDED_RECTANGLE, 14).raycastTarget = false;
    // The message is the box's first text: the level finds it that way.
    engine::Text& message = HudWidgets::Label(Element(tip, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-60, 0}}), "",
                                              22, TEXT, engine::HorizontalAlign::LEFT);
    HudWidgets::Panel(Element(tip, "Accent", {{0, 0}, {0, 1}, {0, 0.5f}, {12, 0}, {6, -20}}), GOLD,
                      engine::ImageShape::ROUNDED_RECTANGLE, 3)
        .raycastTarget = false;
    // The wrapper gets both the text and the box around it, because the two sizes depend on each
    // other.
    auto& wrap = tip.AddComponent<HudTextWrap>();
    wrap.text = &message;
    wrap.box = tip.GetComponent<engine::RectTransform>();
    wrap.padding = 16;
    tip.AddComponent<HudPopIn>();
    hud.tutorialMessage = &tip;
}

}  // namespace

Hud& HudBuilder::Build(engine::World& world) {
    HudWidgets::UseDefaultLanguage();
    // Done before the root exists, since the event system is an object of the world and not part
    // of the HUD's tree.
    MakeEventSystem(world);
    GameObject& root = world.Create("Hud");
    // Everything wakes up once it is all in place.
    root.SetActive(false);
    auto& canvas = root.AddComponent<engine::UiCanvas>();
    // The whole 1280 x 720 layout stays on every screen: a narrow one shrinks it to keep the top
    // row, a wide one keeps its size and pushes the corners apart over the wider field.
    canvas.scaleMode = engine::CanvasScaleMode::EXPAND;
    canvas.sortingOrder = SORTING_ORDER;
    root.AddComponent<engine::RectTransform>();
    // Has to exist before the helpers run: they fill its fields and capture it by reference in
    // listeners, so it must live as long as the buttons do.
    Hud& hud = root.AddComponent<Hud>();
    // The first child lies beneath its later siblings, which keeps the control panels from
    // covering the HUD's own buttons.
    BuildControlsArea(root, hud);
    BuildCounters(root, hud);
    BuildUnitButtons(root, hud);
    BuildStances(root, hud);
    BuildPauseButton(root, hud);
    BuildSelectionMarker(root, hud);
    BuildItemBar(root, hud);
    BuildFieldStrip(root);
    BuildTimer(root, hud);
    BuildTipBox(root, hud);
    // Prompts and screens are made last, so they lie over everything built above.
    HudPromptsBuilder::Build(root, hud);
    HudScreens::Build(root, hud);
    root.SetActive(true);
    return hud;
}
