/*
 * Build sizes the shadow labels and prepares the drawing, from the default style or from content;
 * init then starts a showing by resetting time, speed, text and colours. From there Update ages,
 * fades and moves the object, and LateUpdate draws the labels with the colours they have by then.
 * These steps share text, color and shadowTexts, so Build has to come before init.
 */
#include "battle/HealthTick.h"

#include <algorithm>

#include "battle/FloatingTextCanvas.h"
#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {
constexpr float VIEWER_OFFSET = 5;
// With the default lifeTime of 0.7 the fade begins at 0.56 seconds.
constexpr float FADE_START = 0.8f;
constexpr float GRAVITY = 6;
}  // namespace

std::unique_ptr<engine::GameObject> HealthTick::CreateTemplate() {
    auto object = engine::GameObject::CreateTemplate("HealthTick");
    object->AddComponent<HealthTick>().Build(DEFAULT_STYLE);
    return object;
}

void HealthTick::ReadContent(const engine::ContentReader& reader) {
    Build(FloatingText::ReadStyle(reader, DEFAULT_STYLE));
}

void HealthTick::Describe(engine::Fields& f) {
    f.number("lifeTime", lifeTime, {0.01f, 60});
    f.number("initialUpSpeed", initialUpSpeed, {-100, 100});
    f.color("healingColor", healingColor);
    drawing.Describe(f);
}

void HealthTick::Build(const FloatingText::Style& style) {
    shadowTexts.assign(static_cast<size_t>(style.shadowCount), {"", style.shadowColor});
    drawing.Build(gameObject(), style, true);
}

void HealthTick::init(int direction, engine::Vec3 position, const std::string& message, DisplayType type,
                      bool /*isCrit*/, float /*percentOfTotal*/, Side side) {
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    // With direction 1, both random values at 0.5 and the default initialUpSpeed of 6, this gives
    // 0.6 sideways and 5.2 upwards.
    velocity = {r1 * 1.5f * static_cast<float>(direction) * 0.8f, (initialUpSpeed + r2) * 0.8f, 0};
    FloatingTextCanvas::Attach(gameObject());
    transform().SetPosition({position.x, position.y, position.z - VIEWER_OFFSET});
    elapsedTime = 0;
    std::string shown = message;
    switch (type) {
        case DisplayType::NORMAL: color = NORMAL_COLOR; break;
        case DisplayType::FIRE: color = FIRE_COLOR; break;
        case DisplayType::POISON: color = POISON_COLOR; break;
        case DisplayType::CRIT: color = CRIT_COLOR; break;
        case DisplayType::HEALING:
            color = healingColor;
            shown = "+" + message;
            break;
        default: color = normalColor; break;
    }
    // A type outside the list is drawn in normalColor but not stored, so displayType only ever
    // takes listed values from here.
    const bool known = type >= DisplayType::NORMAL && type <= DisplayType::HEALING;
    if (known) displayType = type;
    text = shown;
    // An earlier showing may have left the shadows faded, so their alpha goes back to 1; the main
    // colour was replaced whole above.
    for (Label& shadow : shadowTexts) {
        shadow.text = shown;
        shadow.color.a = 1;
    }
    drawing.SetHalo(side == Side::FRIENDLY ? FRIENDLY_HALO_COLOR : engine::Color{0, 0, 0, 0});
    // Drawn at once, in case it starts after its own LateUpdate of this frame.
    drawing.Start(text, color, shadowTexts);
}

void HealthTick::Update() {
    const float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    if (elapsedTime >= lifeTime) {
        gameObject().SetActive(false);
        return;
    }
    if (elapsedTime >= FADE_START * lifeTime) Fade(dt);
    Move(dt);
}

void HealthTick::LateUpdate() { drawing.Draw(text, color, shadowTexts); }

void HealthTick::Fade(float dt) {
    // Each call removes a share of the alpha that is left: at dt 0.1 it goes from 1 to 0.7, then
    // to 0.49. The cap keeps a frame longer than a third of a second from pushing alpha below
    // zero.
    const float share = std::min(1.0f, 3 * dt);
    color.a -= color.a * share;
    for (Label& shadow : shadowTexts) shadow.color.a -= shadow.color.a * share;
}

void HealthTick::Move(float dt) {
    switch (displayType) {
        case DisplayType::NORMAL:
        case DisplayType::FIRE:
        case DisplayType::POISON:
        case DisplayType::CRIT:
            velocity.y -= GRAVITY * dt;
            velocity = velocity * 0.98f;
            break;
        // No gravity here: the speed only shrinks, by 5 % a call, so the number slows down without
        // turning back.
        case DisplayType::HEALING: velocity = velocity * 0.95f; break;
        default: return;
    }
    engine::Transform& t = transform();
    t.SetPosition(t.position() + velocity * dt);
}
