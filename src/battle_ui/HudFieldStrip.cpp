/*
 * Keeps a small map of the battle up to date: every LateUpdate turns field positions into shares
 * of the track and places the unit marks, the camera's view and both statue gauges. Marks are
 * pooled. `shown` counts those used in this frame, and `marks` and `markImages` grow together, so
 * one index fits both.
 */
#include "battle_ui/HudFieldStrip.h"

#include <cmath>
#include <string>

#include "battle/Game.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void HudFieldStrip::Describe(engine::Fields& f) {
    f.reference("track", track);
    f.reference("view", view);
    f.reference("friendlyGauge.root", friendlyGauge.root);
    f.reference("friendlyGauge.fill", friendlyGauge.fill);
    f.reference("friendlyGauge.value", friendlyGauge.value);
    f.reference("friendlyGauge.statueMark", friendlyGauge.statueMark);
    f.reference("enemyGauge.root", enemyGauge.root);
    f.reference("enemyGauge.fill", enemyGauge.fill);
    f.reference("enemyGauge.value", enemyGauge.value);
    f.reference("enemyGauge.statueMark", enemyGauge.statueMark);
    f.references("marks", marks);
    f.references("markImages", markImages);
    f.color("friendlyMark", friendlyMark);
    f.color("enemyMark", enemyMark);
}

// Gives a position as shares of the field's width and height: with edges at -20 and 20, x = 10
// becomes 30 / 40 = 0.75.
engine::Vec2 HudFieldStrip::TrackPoint(engine::Vec2 world, float leftEdge, float rightEdge) {
    return {engine::mathf::InverseLerp(leftEdge, rightEdge, world.x),
            engine::mathf::InverseLerp(Game::BATTLEFIELD_BOTTOM, Game::BATTLEFIELD_TOP, world.y)};
}

float HudFieldStrip::HealthShare(const Unit* statue) {
    // Testing maxHealth also keeps the division below from dividing by zero.
    if (!statue || statue->maxHealth <= 0 || statue->IsDead()) return 0;
    return engine::mathf::Clamp01(statue->health / statue->maxHealth);
}

void HudFieldStrip::LateUpdate() {
    const Game* game = Game::instance;
    if (!game || !game->friendlyTeam || !game->enemyTeam || !track) return;
    const float left = game->LeftFieldEdge();
    const float right = game->RightFieldEdge();
    shown = 0;
    const engine::Rect area = track->rect();
    ShowTeam(*game->friendlyTeam, friendlyMark, left, right, area);
    ShowTeam(*game->enemyTeam, enemyMark, left, right, area);
    // Switches off marks left over from a frame with more living units.
    for (size_t i = static_cast<size_t>(shown); i < marks.size(); ++i) marks[i]->gameObject().SetActive(false);
    ShowView(left, right);
    ShowGauge(friendlyGauge, game->friendlyTeam->statue, left, right);
    ShowGauge(enemyGauge, game->enemyTeam->statue, left, right);
}

void HudFieldStrip::ShowTeam(const Team& team, engine::Color color, float left, float right, const engine::Rect& area) {
    for (const Unit* unit : team.units) {
        if (unit->type == Unit::Type::STATUE || unit->IsDead()) continue;
        ShowMark(TrackPoint(unit->Position2D(), left, right), color, area);
    }
}

void HudFieldStrip::ShowMark(engine::Vec2 at, engine::Color color, const engine::Rect& area) {
    // Units past the limit get no mark. The friendly team goes first, so the enemy's marks are the
    // first to be dropped.
    if (shown >= MAX_MARKS) return;
    const auto index = static_cast<size_t>(shown++);
    // The pool grows only when a frame needs more marks than any before it.
    if (index == marks.size()) {
        engine::GameObject& object = track->gameObject().CreateChild("Mark");
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.sizeDelta = MARK_SIZE;
        auto& image = object.AddComponent<engine::Image>();
        image.raycastTarget = false;
        marks.push_back(&rect);
        markImages.push_back(&image);
    }
    // Keeps marks wholly inside the track: if they were 6 tall in a track of 24, heights 0 and 1
    // would give 3 and 21.
    const float inset = MARK_SIZE.y / 2;
    marks[index]->anchoredPosition = {at.x * area.width, inset + at.y * (area.height - 2 * inset)};
    markImages[index]->color = color;
    marks[index]->gameObject().SetActive(true);
}

void HudFieldStrip::ShowView(float left, float right) {
    if (!view) return;
    const float cameraX = Game::CameraPosition().x;
    const float half = Game::ScreenWidth() / 2;
    // With the camera at 5, a screen 20 wide and edges at -20 and 20, the view runs from 0.375 to
    // 0.875.
    const float from = TrackPoint({cameraX - half, 0}, left, right).x;
    const float to = TrackPoint({cameraX + half, 0}, left, right).x;
    view->anchorMin = {from, 0};
    view->anchorMax = {to, 1};
}

void HudFieldStrip::ShowGauge(Gauge& gauge, const Unit* statue, float left, float right) {
    // A missing or inactive statue hides the whole gauge. A dead but active one keeps its gauge at
    // 0% and loses only its mark on the track.
    const bool inPlay = statue && statue->gameObject().activeInHierarchy();
    if (gauge.root) gauge.root->SetActive(inPlay);
    const float share = inPlay ? HealthShare(statue) : 0;
    if (gauge.statueMark) {
        gauge.statueMark->gameObject().SetActive(share > 0);
        const float x = statue ? TrackPoint(statue->Position2D(), left, right).x : 0;
        gauge.statueMark->SetAnchors({x, 0}, {x, 1});
    }
    if (gauge.fill) gauge.fill->fillAmount = share;
    // Rounded up, so a statue barely alive at 0.004 reads 1% and not 0%.
    const int percent = static_cast<int>(std::ceil(share * 100));
    // The text is set again only when the whole percent changes.
    if (!gauge.value || percent == gauge.shownPercent) return;
    gauge.shownPercent = percent;
    gauge.value->SetText(std::to_string(percent) + "%");
}
