/*
 * Builds the armory page, where upgrade points are spent, and keeps its rows and figures in step
 * with the campaign record. BuildPage loads the layout, wires tabs, rows and figures from two
 * tables, then calls Open, which makes hidden template units and brings the page up to date. A
 * click on a row leaves a key in selectedItem, and Upgrade hands that key to CampaignData and
 * refreshes bars and figures. CampaignData's static record is the shared state; the menu keeps no
 * copy of levels or points. Templates must exist before figures are dressed, because a figure
 * without one is skipped.
 */
#include "economy/ArmoryMenu.h"

#include <utility>

#include "app/core/DevMode.h"
#include "app/core/LoadingScreen.h"
#include "app/core/SoundManager.h"
#include "battle/MainStatue.h"
#include "battle/TemplateReader.h"
#include "battle/Unit.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudTheme.h"
#include "campaign/core/CampaignData.h"
#include "economy/ArmoryUnitButtonScript.h"
#include "economy/Shop.h"
#include "economy/ShowDesctiption.h"
#include "economy/UpgradeBox.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "units/Archer.h"

bool ArmoryMenu::justCameFromMap = false;

namespace {
using Family = ArmoryUnitButtonScript::Family;

using Group = ArmoryMenu::Group;

// The tabs open before a family's figure shows, so that every upgrade the points of the levels
// won so far can buy is within reach.
const std::array<Group, ArmoryUnitButtonScript::FAMILIES> GROUPS = {{
    {ArmoryMenu::STATUE_CHARACTER, 0, {CampaignData::STATUE_INCOME, CampaignData::STATUS_HEALTH}},
    {"Miner", 0, {CampaignData::MINER_PICKAXE, CampaignData::MINER_BAG}},
    {"Vorlash", 0, {CampaignData::BERSERKER_SWORD, CampaignData::BERSERKER_SPEED}},
    {"Ossilar", 1, {CampaignData::ARCHER_ARROW}},
    {"Quenrik", 4, {CampaignData::VALKYRIE_SPEAR, CampaignData::VALKYRIE_HELMET, CampaignData::VALKYRIE_SHIELD}},
    {"Zendrith", 6, {CampaignData::DRUID_STUN, CampaignData::DRUID_SUMMON}},
    {"Giant", 7, {CampaignData::GIANT_HEALTH}},
    {"CastleArcher", 0, {CampaignData::U_CASTLE_ARCHER}},
}};

// How one displayed figure finds its node, its dressing template and its first visible level.
struct FigureLook {
    const char* path;      // under the page's "Stage/Figures"
    const char* resource;  // the template unit that dresses it
    int shownAbove;        // the campaign level above which it shows
};
// Indexed by ArmoryMenu::Figure, so rows must stay in that enum's order. The levels here are
// separate from the tabs' in GROUPS: Zendrith's tab opens at campaign level 7 (6 < 7), but the
// figure appears at level 8 (8 > 7).
constexpr std::array<FigureLook, ArmoryMenu::FIGURES> FIGURE_LOOKS = {{
    {"Miner", "Units/Miner", 0},
    {"Vorlash", "Units/Vorlash", 0},
    {"Ossilar", "Units/Ossilar", 1},
    {"Quenrik", "Units/Quenrik", 4},
    {"Zendrith", "Units/Zendrith", 7},
    {"CastleArcher", "Units/Ossilar", 0},
    {"Giant", "Units/Giant", 9},
}};
// The order the templates are made in; the castle archer is an archer turned.
constexpr std::array<ArmoryMenu::Figure, ArmoryMenu::FIGURES> TEMPLATE_ORDER = {
    ArmoryMenu::MINER,    ArmoryMenu::ARCHER,  ArmoryMenu::CASTLE_ARCHER, ArmoryMenu::QUENRIK,
    ArmoryMenu::ZENDRITH, ArmoryMenu::VORLASH, ArmoryMenu::GIANT,
};
// Kept out of FIGURE_LOOKS because this template is read as a MainStatue, not a Unit, and is
// dressed by DressStatue.
constexpr const char* STATUE_RESOURCE = "Units/Statue";

// The character's name doubles as a node name in the layout, so renaming one in GROUPS needs the
// same change there.
std::string GroupPath(const Group& group) { return std::string("Right/Groups/") + group.character; }

// One pass over GROUPS fills the menu's lists, the tab switcher and the description panel. The
// position i is also cast to Family, so GROUPS must follow the order of that enum.
void WireGroups(ArmoryMenu& menu, engine::GameObject& root, ArmoryUnitButtonScript& tabs, ShowDesctiption& desc) {
    // Parts are looked up by component, so a plain node is reached through its RectTransform.
    const auto part = [&root](const std::string& path) -> engine::GameObject& {
        return engine::UiLayout::Part<engine::RectTransform>(root, path, ArmoryMenu::LAYOUT).gameObject();
    };
    for (size_t i = 0; i < GROUPS.size(); ++i) {
        const Group& group = GROUPS[i];
        auto& tab = engine::UiLayout::Part<engine::Button>(root, ArmoryMenu::TabPath(group), ArmoryMenu::LAYOUT);
        engine::GameObject& element = part(GroupPath(group));
        menu.upgradeElements.push_back({&element, &tab, group.character, group.minLevel});
        tabs.buttons[i] = &tab;
        tabs.objects[i] = &element;
        desc.groups[i] = &part(GroupPath(group) + "/Hint");
        // i is captured by value because the handler runs long after the loop has ended.
        tab.onClick.AddListener([&tabs, i] { tabs.Show(static_cast<Family>(i)); });
        for (const char* upgrade : group.upgrades) {
            auto& row = engine::UiLayout::Part<engine::Button>(root, ArmoryMenu::RowPath(group, upgrade), ArmoryMenu::LAYOUT);
            engine::UiLayout::Part<engine::Text>(row.gameObject(), "Title", ArmoryMenu::LAYOUT)
                .SetTerm(CampaignData::GetUpgradeTitle(upgrade));
            // Cost and Full are alternatives for the same row; RefreshProgressBars later tells the
            // box which state applies.
            auto& box = row.gameObject().AddComponent<UpgradeBox>();
            box.disableOnceUpgraded = {&part(ArmoryMenu::RowPath(group, upgrade) + "/Cost")};
            box.enableOnceUpgraded = {&part(ArmoryMenu::RowPath(group, upgrade) + "/Full")};
            menu.upgradeButtons.push_back({&row, upgrade});
            // Opens the description only; points are spent by the separate Upgrade button.
            row.onClick.AddListener([&desc, upgrade] { desc.DescOpen(upgrade); });
        }
    }
}

// Position i in displaySkeletons takes the node of row i in FIGURE_LOOKS, which lets DressFigure
// pair a display with the template at the same index.
void WireFigures(ArmoryMenu& menu, engine::GameObject& root) {
    for (size_t i = 0; i < ArmoryMenu::FIGURES; ++i)
        menu.displaySkeletons[i] = &engine::UiLayout::Part<engine::SkeletonGraphic>(
            root, std::string("Stage/Figures/") + FIGURE_LOOKS[i].path, ArmoryMenu::LAYOUT);
    menu.statue = &engine::UiLayout::Part<engine::SkeletonGraphic>(root, "Stage/Figures/Statue", ArmoryMenu::LAYOUT);
}
}  // namespace

// The components are added to the loaded layout's root, so the returned menu belongs to that
// object and not to the caller.
ArmoryMenu& ArmoryMenu::BuildPage(engine::GameObject& page) {
    engine::GameObject& root = engine::UiLayout::Load(LAYOUT, page, HudTheme::Style());
    const auto button = [&root](std::string_view path) -> engine::Button& {
        return engine::UiLayout::Part<engine::Button>(root, path, LAYOUT);
    };
    auto& menu = root.AddComponent<ArmoryMenu>();
    auto& tabs = root.AddComponent<ArmoryUnitButtonScript>();
    tabs.standart = HudStyle::PANEL_RAISED;
    tabs.selected = HudStyle::FRIENDLY;
    auto& desc = root.AddComponent<ShowDesctiption>();
    desc.armory2 = &menu;
    desc.desc = &engine::UiLayout::Part<engine::RectTransform>(root, "Right/Desc", LAYOUT).gameObject();
    WireGroups(menu, root, tabs, desc);
    WireFigures(menu, root);
    menu.title = &engine::UiLayout::Part<engine::Text>(root, "Right/Desc/Title", LAYOUT);
    menu.description = &engine::UiLayout::Part<engine::Text>(root, "Right/Desc/Description", LAYOUT);
    menu.upgradePoints = &engine::UiLayout::Part<engine::Text>(root, "Right/Points/Count", LAYOUT);
    button("Right/Desc/Upgrade").onClick.AddListener([&menu] { menu.Upgrade(); });
    button("Right/Desc/Close").onClick.AddListener([&desc] { desc.DescClose(); });
    // Must come last: Open walks the lists filled above and passes over missing parts silently, so
    // an earlier call would leave the page undressed.
    menu.Open();
    return menu;
}

const std::array<Group, ArmoryUnitButtonScript::FAMILIES>& ArmoryMenu::Groups() { return GROUPS; }

std::string ArmoryMenu::TabPath(const Group& group) { return std::string("Stage/Tabs/") + group.character; }

// The upgrade key is the row's node name: miner_bag in the Miner group gives
// "Right/Groups/Miner/Rows/miner_bag".
std::string ArmoryMenu::RowPath(const Group& group, std::string_view upgrade) {
    return GroupPath(group) + "/Rows/" + std::string(upgrade);
}

// The bound is exclusive: 0 means visible from level 1.
int ArmoryMenu::FigureShownAbove(Figure figure) { return FIGURE_LOOKS[figure].shownAbove; }

// Equality is enough because buying stops at the maximum.
bool ArmoryMenu::IsFullyUpgraded(std::string_view upgrade) {
    return CampaignData::GetUpgradeLevel(upgrade) == CampaignData::GetUpgradeMaxLevel(upgrade);
}

// The filled share of a row's bar. The sword counts its first level as the starting point: with a
// maximum of 5, level 3 gives (3 - 1) / (5 - 1) = 0.5, where another upgrade gives 3 / 5 = 0.6.
// Level 0 skips that branch, which would turn negative, and a maximum of 1 skips it to avoid
// dividing by zero.
float ArmoryMenu::Progress(std::string_view upgrade) {
    const int level = CampaignData::GetUpgradeLevel(upgrade);
    const int max = CampaignData::GetUpgradeMaxLevel(upgrade);
    if (upgrade == CampaignData::BERSERKER_SWORD && level > 0 && max > 1)
        return static_cast<float>(level - 1) / static_cast<float>(max - 1);
    return max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 0;
}

// The loops bind the stored pointers by reference, so f is given the members themselves and not
// copies. Keys, characters and minimum levels are not described.
void ArmoryMenu::Describe(engine::Fields& f) {
    for (engine::SkeletonGraphic*& display : displaySkeletons) f.reference("displaySkeletons", display);
    f.reference("statue", statue);
    for (Unit*& unit : templateUnits) f.reference("templateUnits", unit);
    f.reference("statueTemplate", statueTemplate);
    f.text("selectSound", selectSound);
    for (UpgradeButton& entry : upgradeButtons) f.reference("upgradeButtons", entry.button);
    for (UpgradeElement& entry : upgradeElements) {
        f.reference("upgradeElements", entry.upgradeElement);
        f.reference("upgradeElements", entry.upgradeButton);
    }
    f.reference("description", description);
    f.reference("title", title);
    f.reference("upgradePoints", upgradePoints);
}

// Templates come first, since SetSlots needs them. Row buttons are all enabled, even for full
// upgrades, so their descriptions can still be read; only tabs are locked by level.
void ArmoryMenu::Open() {
    for (const UpgradeButton& entry : upgradeButtons)
        if (entry.button) entry.button->interactable = true;
    if (description) description->SetText("");
    if (title) title->SetText("");
    MakeTemplateUnits();
    SetSlots();
    RefreshProgressBars("");
    ShowOnlyStatueGroups();
    ApplyCampaignLevel();
}

// Loads before reading the static field, which holds no stored value until then. Setting the count
// here on each update means purchases and development keys need not refresh it themselves.
void ArmoryMenu::Update() {
    CampaignData::Load();
    if (upgradePoints) upgradePoints->SetText(std::to_string(CampaignData::upgradePoints));
    ReadDevelopmentKeys();
}

// The flag is static and outlives the menu, so it is cleared here to keep it from carrying over to
// the next one.
void ArmoryMenu::OnDestroy() { justCameFromMap = false; }

// Remembers the key for a later Upgrade and shows its texts. The log line comes after SetTerm so
// that it records the new description.
void ArmoryMenu::SelectUpgrade(const std::string& upgrade) {
    selectedItem = upgrade;
    if (description) description->SetTerm(CampaignData::GetUpgradeDescription(upgrade));
    if (title) title->SetTerm(CampaignData::GetUpgradeTitle(upgrade));
    engine::Log::Write("[ArmoryMenu] Selected " + upgrade + ": " + (description ? description->text() : ""));
    SoundManager::PlayRandomSound(selectSound, transform().position(), 1, false, 1, SoundManager::MIXER_GROUP::UI);
}

// CampaignData decides whether the purchase is allowed, so there is no check here and the refresh
// runs even after a refusal. Passing the key lets a row that has just become full be treated
// differently from those already full.
void ArmoryMenu::Upgrade() {
    if (!selectedItem.empty()) {
        CampaignData::Upgrade(selectedItem);
        RefreshProgressBars(selectedItem);
    }
    SetSlots();
}

void ArmoryMenu::MapButton() { LoadingScreen::Open(*this, CampaignData::lastScene); }

void ArmoryMenu::ShopButton() { LoadingScreen::Open(*this, "Shop"); }

// The flag is set before the scene change is requested, and being static it survives this menu.
void ArmoryMenu::SkinButton() {
    Shop::shouldOpenSkinShop = true;
    ShopButton();
}

void ArmoryMenu::MakeTemplateUnits() {
    // Kept switched off: they lend their dressing rules and never play.
    engine::GameObject& holder = engine::Engine::Current().world().Create("Armory Templates", &gameObject());
    // Switched off before anything is put under it, so the templates are never active, not even
    // briefly.
    holder.SetActive(false);
    // The loaded template is dereferenced at once, so each resource named in the tables must
    // exist.
    const auto make = [&holder](const char* resource) -> engine::GameObject& {
        return engine::Engine::Current().world().Instantiate(*TemplateReader::Load(resource), &holder);
    };
    // Results are stored by figure, not by position in this order. The castle archer gets its own
    // instance of the Ossilar template, so turning it leaves the ordinary archer unchanged.
    for (Figure figure : TEMPLATE_ORDER) {
        templateUnits[figure] = make(FIGURE_LOOKS[figure].resource).GetComponent<Unit>();
        if (figure == CASTLE_ARCHER)
            if (auto* archer = dynamic_cast<Archer*>(templateUnits[figure])) archer->TurnToCastleArcher();
    }
    statueTemplate = make(STATUE_RESOURCE).GetComponent<MainStatue>();
}

// Hidden figures are dressed too, so ApplyCampaignLevel can reveal one without dressing it first.
void ArmoryMenu::SetSlots() {
    for (size_t i = 0; i < FIGURES; ++i) DressFigure(static_cast<Figure>(i));
    DressStatue();
}

// Copies a template's look onto the displayed skeleton, from general to specific; later steps
// override earlier ones, so the bought upgrades go last.
void ArmoryMenu::DressFigure(Figure figure) {
    engine::SkeletonGraphic* display = displaySkeletons[figure];
    Unit* unit = templateUnits[figure];
    if (!display || !unit) return;
    // The templates never wake, so their skeleton is looked up here.
    const auto* look = unit->gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!look) return;
    engine::Skeleton& skeleton = display->skeleton();
    // The skeleton is reused at each refresh. Without this, attachments from higher upgrade levels
    // could remain after a campaign reset.
    skeleton.SetSlotsToSetupPose();
    skeleton.SetSkin(look->initialSkinName);
    unit->SetSlots(skeleton);
    // Has to follow the unit's own SetSlots, which could otherwise replace this head.
    if (figure == CASTLE_ARCHER) skeleton.SetAttachment(Unit::SLOT_HEAD, Archer::CASTLE_ARCHER_HEAD);
    unit->SetSlotsFromCampaignData(skeleton);
}

void ArmoryMenu::DressStatue() {
    if (!statue || !statueTemplate) return;
    engine::Skeleton& skeleton = statue->skeleton();
    skeleton.SetSlotsToSetupPose();
    statueTemplate->SetUpgradesOnFigure(skeleton);
    statueTemplate->SetScaleForUpgradeMenu();
}

// A full row is told whether it differs from the selected one: true for the other full rows, false
// for the one just bought. Rows not yet full show their price.
void ArmoryMenu::RefreshProgressBars(const std::string& selected) {
    for (const UpgradeButton& entry : upgradeButtons) {
        if (!entry.button) continue;
        engine::GameObject& row = entry.button->gameObject();
        if (auto* box = row.GetComponent<UpgradeBox>()) {
            if (IsFullyUpgraded(entry.upgrade)) box->SetUpgraded(entry.upgrade != selected);
            else box->ShowPrice();
        }
        const float progress = Progress(entry.upgrade);
        // Inactive children are included because rows of closed groups need current bars too; the
        // tag leaves other sliders alone.
        for (engine::Slider* slider : row.GetComponentsInChildren<engine::Slider>(true))
            if (slider->gameObject().tag == SLIDER_TAG) slider->SetNormalizedValue(progress);
    }
}

void ArmoryMenu::ShowOnlyStatueGroups() {
    for (const UpgradeElement& element : upgradeElements)
        if (element.upgradeElement) element.upgradeElement->SetActive(element.character == STATUE_CHARACTER);
}

// The level is the one played next, so both tests are strict: at level 2 one level is won, and
// Ossilar's tab (1 < 2) and figure (2 > 1) are available.
void ArmoryMenu::ApplyCampaignLevel() {
    CampaignData::Load();
    const int level = CampaignData::level;
    for (const UpgradeElement& element : upgradeElements)
        if (element.upgradeButton) element.upgradeButton->interactable = element.minLevel < level;
    for (size_t i = 0; i < FIGURES; ++i)
        if (displaySkeletons[i])
            displaySkeletons[i]->gameObject().SetActive(level > FigureShownAbove(static_cast<Figure>(i)));
}

// R is tested first, so it wins when both keys go down together. NextLevel's result is ignored, as
// the page refreshes the same way whether or not the campaign has just finished.
void ArmoryMenu::ReadDevelopmentKeys() {
    if (!DevMode::IsOn()) return;
    const engine::Input& input = engine::Engine::Current().input();
    if (input.GetKeyDown(engine::Key::R)) {
        CampaignData::Reset();
        RefreshAfterCampaignChange();
    } else if (input.GetKeyDown(engine::Key::N)) {
        CampaignData::NextLevel();
        RefreshAfterCampaignChange();
    }
}

// A reset can take away upgrades as well as levels, so gear, bars and locks are all redone. The
// selection is kept.
void ArmoryMenu::RefreshAfterCampaignChange() {
    SetSlots();
    RefreshProgressBars(selectedItem);
    ApplyCampaignLevel();
}
