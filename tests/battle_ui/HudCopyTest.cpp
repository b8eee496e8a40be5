#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "HudFixture.h"
#include "battle_ui/ArcherControls.h"
#include "battle_ui/HudDefeatScreen.h"
#include "battle_ui/HudInventory.h"
#include "battle_ui/HudWinScreen.h"
#include "battle_ui/InventoryCard.h"
#include "platform/CloneMap.h"
#include "platform/Fields.h"
#include "platform/ui/Toggle.h"

// Every piece of the screen the battle's builders make copies into a piece of its own: the
// world refuses a copy left pointing into its original (a reference no field list names), and
// every reference the lists do name leads to the copy's counterpart of the original's target.
namespace {

// The references a component lists, in the order of its list.
class ListedReferences : public engine::Fields {
public:
    static std::vector<void*> Of(engine::Component& component) {
        ListedReferences walk;
        component.Describe(walk);
        return walk.found;
    }

protected:
    void Reference(std::string_view /*name*/, void*& address) override { found.push_back(address); }

private:
    std::vector<void*> found;
};

// Every object, transform and component of a tree by its place: child indices from the root,
// then "#t" for the transform or "#" and the component's index.
using Places = std::map<const void*, std::string>;

void CollectPlaces(engine::GameObject& object, const std::string& place, Places& places) {
    places[&object] = place;
    places[&object.transform()] = place + "#t";
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) places[components[i].get()] = place + "#" + std::to_string(i);
    const auto& children = object.Children();
    for (size_t i = 0; i < children.size(); ++i) CollectPlaces(*children[i], place + "/" + std::to_string(i), places);
}

// Walks original and copy side by side: a listed reference into the original must lead to the
// same place in the copy, one outside it (the battle, the HUD around a piece) must stay.
void ExpectSameShapeOfReferences(engine::GameObject& original, const Places& originalPlaces, engine::GameObject& copy,
                                 const Places& copyPlaces, const std::string& where) {
    const auto& originals = original.Components();
    ASSERT_EQ(originals.size(), copy.Components().size()) << where;
    for (size_t i = 0; i < originals.size(); ++i) {
        const std::vector<void*> from = ListedReferences::Of(*originals[i]);
        const std::vector<void*> to = ListedReferences::Of(*copy.Components()[i]);
        ASSERT_EQ(from.size(), to.size()) << where << " component " << i;
        for (size_t r = 0; r < from.size(); ++r) {
            const auto inOriginal = originalPlaces.find(from[r]);
            if (inOriginal == originalPlaces.end()) {
                EXPECT_EQ(to[r], from[r]) << where << " component " << i << " reference " << r << " leads outside";
                continue;
            }
            const auto inCopy = copyPlaces.find(to[r]);
            ASSERT_NE(inCopy, copyPlaces.end()) << where << " component " << i << " reference " << r
                                                << " leaves the copy; the original's leads to " << inOriginal->second;
            EXPECT_EQ(inCopy->second, inOriginal->second) << where << " component " << i << " reference " << r;
        }
    }
    ASSERT_EQ(original.Children().size(), copy.Children().size()) << where;
    for (size_t c = 0; c < original.Children().size(); ++c)
        ExpectSameShapeOfReferences(*original.Children()[c], originalPlaces, *copy.Children()[c], copyPlaces,
                                    where + "/" + original.Children()[c]->name);
}

// A piece of the screen the builders make: a root of the world and a path below it ("" for
// the root itself).
struct Piece {
    std::string name;
    std::string root;
    std::string path;
};

void PrintTo(const Piece& piece, std::ostream* out) { *out << piece.name; }

class HudCopy : public testing::TestWithParam<Piece> {
protected:
    HudCopy() { shelf.SetActive(false); }

    engine::GameObject& Find(const Piece& piece) {
        for (const auto& root : battle.engine.world().Roots()) {
            if (root->name != piece.root) continue;
            engine::GameObject* found = piece.path.empty() ? root.get() : root->FindChild(piece.path);
            if (found) return *found;
        }
        throw std::runtime_error("the builders made no " + piece.root + "/" + piece.path);
    }
    // Copies wait under a switched-off shelf: the check is about the copy, not its wake-up.
    engine::GameObject& Copy(engine::GameObject& original) {
        return battle.engine.world().Instantiate(original, &shelf);
    }

    HudBattle battle;
    engine::GameObject& shelf = battle.engine.world().Create("shelf");
};

TEST_P(HudCopy, EveryListedReferenceLeadsIntoTheCopy) {
    engine::GameObject& original = Find(GetParam());
    engine::GameObject* copy = nullptr;
    try {
        copy = &Copy(original);
    } catch (const engine::StaleReference& fault) {
        FAIL() << fault.what();
    }
    Places originalPlaces, copyPlaces;
    CollectPlaces(original, "", originalPlaces);
    CollectPlaces(*copy, "", copyPlaces);
    ExpectSameShapeOfReferences(original, originalPlaces, *copy, copyPlaces, original.name);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, HudCopy,
    testing::Values(Piece{"WholeHud", "Hud", ""}, Piece{"Counters", "Hud", "Counters"},
                    Piece{"BuildButton", "Hud", "Build 2"}, Piece{"Stances", "Hud", "Stances"},
                    Piece{"PauseButton", "Hud", "Pause"}, Piece{"SelectedUnit", "Hud", "Selected Unit"},
                    Piece{"ItemBar", "Hud", "Item Bar"}, Piece{"ItemsToggle", "Hud", "Items Toggle"},
                    Piece{"TipBox", "Hud", "Tutorial Message"}, Piece{"FieldStrip", "Hud", "Field Strip"},
                    Piece{"PauseMenu", "Hud", "Pause Menu"},
                    Piece{"WinScreen", "Hud", "Win Screen"}, Piece{"WinCampaignMenu", "Hud", "Win Campaign Menu"},
                    Piece{"DefeatScreen", "Hud", "Defeat Screen"},
                    Piece{"SwordPanel", "Hud", "Controls Area/VorlashControls"},
                    Piece{"MinerPanel", "Hud", "Controls Area/MinerControls"},
                    Piece{"SpearPanel", "Hud", "Controls Area/QuenrikControls"},
                    Piece{"CasterPanel", "Hud", "Controls Area/ZendrithControls"},
                    Piece{"ArcherPanel", "Hud", "Controls Area/ArcherControls"},
                    Piece{"FieldScrollView", "BackgroundScrollView", ""}, Piece{"EventSystem", "EventSystem", ""}),
    [](const testing::TestParamInfo<Piece>& info) { return info.param.name; });

using HudCopyFigures = HudCopy;

TEST_F(HudCopyFigures, ACopiedResultScreenShowsItsFiguresOnItsOwnTexts) {
    engine::GameObject& win = Copy(*battle.hud().winScreen);
    const auto& figures = *win.GetComponent<HudWinScreen>();
    EXPECT_EQ(figures.gemsText, win.FindChild("Panel/Gems/Count")->GetComponent<engine::Text>());
    EXPECT_EQ(figures.timeText, win.FindChild("Panel/Time/Value")->GetComponent<engine::Text>());
    EXPECT_EQ(figures.winMessageText, win.FindChild("Panel/Message")->GetComponent<engine::Text>());
    engine::GameObject& defeat = Copy(*battle.hud().defeatScreen);
    EXPECT_EQ(defeat.GetComponent<HudDefeatScreen>()->description,
              defeat.FindChild("Panel/Message")->GetComponent<engine::Text>());
}

TEST_F(HudCopyFigures, ACopiedHudSteersItsOwnPanelsAndCards) {
    engine::GameObject& copy = Copy(battle.hud().gameObject());
    const Hud& hud = *copy.GetComponent<Hud>();
    EXPECT_EQ(hud.archerControls, copy.FindChild("Controls Area/ArcherControls")->GetComponent<ArcherControls>());
    EXPECT_EQ(hud.inventoryToggle, copy.FindChild("Items Toggle")->GetComponent<engine::Toggle>());
    EXPECT_EQ(hud.defendButton->gameObject().parent(), copy.FindChild("Stances"));
    EXPECT_EQ(hud.unitBuildButtons.at(5), copy.FindChild("Build 5")->GetComponent<engine::Button>());
    // The item bar made its cards when the battle started; the copy's bar lists the copy's.
    const HudInventory& bar = *hud.inventoryHud;
    ASSERT_FALSE(bar.itemToButtons.empty());
    for (const auto& [item, card] : bar.itemToButtons)
        EXPECT_EQ(card->gameObject().parent(), copy.FindChild("Item Bar/Row")) << ShopData::ItemName(item);
}

}  // namespace
