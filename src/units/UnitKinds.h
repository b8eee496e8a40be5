#pragma once
// Makes the unit kinds, the projectile and the battle effects nameable as a "class" in battle
// content (content/formats/units.md, effects.md). Call it before battle content is read;
// calling it again changes nothing.
class UnitKinds {
public:
    static void Register();
};
