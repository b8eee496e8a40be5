#pragma once
// Makes the unit kinds, the projectile, the battle effects and the item powers nameable as a
// "class" in battle content (content/formats/units.md, effects.md, spells.md), and lets the
// battle read the powers' items and the gold rush's numbers. Call it before battle content is
// read; calling it again changes nothing.
class UnitKinds {
public:
    static void Register();
};
