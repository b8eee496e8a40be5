#pragma once
// A shot that may stay stuck in a unit's body (an arrow, a spear). When the unit dies or leaves
// the field the battle takes each one out, whatever kind of shot it is.
class StuckProjectile {
public:
    virtual ~StuckProjectile() = default;
    // Off the field and off the body it was stuck in.
    virtual void SetInActive() = 0;
};
