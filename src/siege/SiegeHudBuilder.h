#pragma once
// Builds the waves mode's panel into the battle HUD, hidden until a wave battle shows it: the
// number of the coming wave and its difficulty icon, left of the HUD's timer, with the panel's
// script wired to the timer view and to the waves defeat menu's texts.
class Hud;
class SiegeHud;

class SiegeHudBuilder {
public:
    static SiegeHud& Build(Hud& hud);
};
