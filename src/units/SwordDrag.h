#pragma once
// The drag rules the sword kinds (sword infantry, general, minion) share: unlike the base
// rules they never use the blocking drag, leave the skeleton's speed alone while falling and
// do not stiffen while slowed or freezing.
class Unit;

class SwordDrag {
public:
    // The drag for the unit now, with `runDrag` the drag it runs with.
    static float For(const Unit& unit, float runDrag);
};
