#pragma once
// The music and effects switches of a menu (the main menu's, the pause menu's): both show the
// stored settings whenever the menu is shown, and a change is stored and heard at once, the
// mixer blending to the matching snapshot over BLEND_SECONDS.
namespace engine {
class Toggle;
}

class SoundToggles {
public:
    static constexpr float BLEND_SECONDS = 0.5f;

    // Wires the two switches; either may be absent.
    static void Bind(engine::Toggle* music, engine::Toggle* effects);
    // Shows the stored settings on both, without storing anything.
    static void Show(engine::Toggle* music, engine::Toggle* effects);
    static void MusicToggle(bool on);
    static void SoundToggle(bool on);
    // Blends the mixer to the snapshot of the stored settings.
    static void BlendToSettings();
};
