#pragma once
// Makes the waves mode's level classes known to the level files: "Siege" (the wave battle)
// and "TestMode" (the development level).
class SiegeLevels {
public:
    static void Register();
};
