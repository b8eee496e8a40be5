#pragma once
// The battle screen's palette and measures, shared by every HUD piece so the screen reads as one:
// dark slate panels, warm gold accents, the friendly side in cool blue. Sizes are canvas units
// of the 1280 x 720 reference screen.
#include <cstdint>

#include "platform/Math.h"

namespace HudStyle {

constexpr engine::Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

constexpr engine::Color CLEAR{0, 0, 0, 0};
constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color PANEL = Hex(0x1b2430, 0.9f);
constexpr engine::Color PANEL_SOLID = Hex(0x1b2430);
constexpr engine::Color PANEL_RAISED = Hex(0x2a3647);
constexpr engine::Color PANEL_EDGE = Hex(0x3b4a5e);
constexpr engine::Color SCREEN_DIM = Hex(0x0a0e14, 0.66f);
// A faint light over what it marks (the camera's view on the field strip).
constexpr engine::Color GLASS = Hex(0xffffff, 0.12f);

constexpr engine::Color GOLD = Hex(0xf2c14e);
constexpr engine::Color GOLD_DARK = Hex(0xb7862c);
constexpr engine::Color GOLD_LIGHT = Hex(0xffe29a);

constexpr engine::Color FRIENDLY = Hex(0x3f86d4);
constexpr engine::Color FRIENDLY_DARK = Hex(0x244f80);
constexpr engine::Color FRIENDLY_LIGHT = Hex(0x9fcdff);

constexpr engine::Color TEXT = Hex(0xf1f4f8);
constexpr engine::Color TEXT_DIM = Hex(0xa3b0bf);
constexpr engine::Color DANGER = Hex(0xe0533d);
constexpr engine::Color DANGER_DARK = Hex(0x8e2a1e);
constexpr engine::Color GOOD = Hex(0x62c370);

constexpr engine::Color STEEL = Hex(0xd3dbe4);
constexpr engine::Color STEEL_DARK = Hex(0x7d8a99);
constexpr engine::Color WOOD = Hex(0x9a6434);
constexpr engine::Color WOOD_DARK = Hex(0x5e3b1d);
constexpr engine::Color GEM = Hex(0x5fd6ec);
constexpr engine::Color GEM_DARK = Hex(0x238fb0);
constexpr engine::Color MAGIC = Hex(0xb48cff);
constexpr engine::Color HEAL = Hex(0x7be08a);
constexpr engine::Color FIRE = Hex(0xff8a3d);

// The pressed tint of every control, and how far a pressed control shrinks.
constexpr engine::Color PRESSED_TINT = Hex(0xb4bcc8);
constexpr float PRESSED_SCALE = 0.92f;

constexpr float MARGIN = 14;
constexpr float CORNER = 12;

}  // namespace HudStyle
