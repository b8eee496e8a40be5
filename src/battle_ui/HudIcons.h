#pragma once
// The battle screen's pictures, drawn from simple vector shapes: the counters' coin and figure,
// one weapon per unit kind, the stances and the small button glyphs (the items' pictures are
// content, in the shop's table). Every picture fills the square from (-1, -1) to (1, 1), so
// pictures of one size line up in their frames. Made once and shared.
#include <memory>

#include "battle/UnitType.h"
#include "economy/core/ShopData.h"
#include "platform/render/VectorShape.h"

class HudIcons {
public:
    using Icon = std::shared_ptr<const engine::VectorShape>;

    static Icon Gold();
    static Icon Population();
    static Icon Gem();
    // The weapon of a kind that has a build button: pick, sword, bow, spear and shield, staff,
    // club; a plain figure for the rest.
    static Icon UnitKind(UnitType type);
    static Icon Garrison();
    static Icon Defend();
    static Icon Attack();
    // The item's picture in the shop's table (tools/rig/make_item_icons.py draws them), or the
    // item bar's glyph when the table has none.
    static Icon ItemImage(ShopData::Item item);
    static Icon Items();
    static Icon Shop();
    static Icon Pause();
    static Icon Close();
    // The tutorial's arrow, pointing along +x; the swipe hint, both ways.
    static Icon Pointer();
    static Icon Swipe();
    static Icon Resume();
    static Icon Restart();
    static Icon Quit();
    // How hard the coming wave is: a shield with 1 to 5 pips, green to red.
    static constexpr int WAVE_DIFFICULTY_LEVELS = 5;
    static Icon WaveDifficulty(int level);
    // A rounded frame line, stretched over a card to mark it.
    static Icon Highlight();
};
