#pragma once
// The thin strip under the HUD's top rows that shows the whole field at once, whatever part of
// it the camera shows: both statues' health at its ends (always readable, as a statue's own bar
// is off screen most of the time), a mark in team colours where each unit stands (along the
// field and across the band it walks in), and a frame around the part the camera shows. It
// reads the battle and changes nothing in it.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Team;
class Unit;

class HudFieldStrip : public engine::ComponentOf<HudFieldStrip> {
public:
    // Marks beyond this many (a crowded waves battle) are not drawn.
    static constexpr int MAX_MARKS = 160;
    static constexpr engine::Vec2 MARK_SIZE{4, 6};

    struct Gauge {
        // Shown while its statue is in play (a last-man-standing battle takes both out).
        engine::GameObject* root = nullptr;
        engine::Image* fill = nullptr;  // filled from its statue's side by the health share
        engine::Text* value = nullptr;  // the health in percent
        engine::RectTransform* statueMark = nullptr;  // on the track, where the statue stands
        int shownPercent = -1;
    };

    // The field from the friendly end (left) to the enemy end (right); marks are its children.
    engine::RectTransform* track = nullptr;
    // The camera's view on the track.
    engine::RectTransform* view = nullptr;
    Gauge friendlyGauge, enemyGauge;
    engine::Color friendlyMark{0, 0, 1, 1};
    engine::Color enemyMark{1, 0, 0, 1};

    void Describe(engine::Fields& f) override;

    // Where a world point lies on the track, in fractions of its width (the field's ends are 0
    // and 1) and of its height (the walking band's near edge 0, its far edge 1), clamped.
    static engine::Vec2 TrackPoint(engine::Vec2 world, float leftEdge, float rightEdge);
    // A statue's health over its most, 0 for none or a fallen one.
    static float HealthShare(const Unit* statue);

    // The marks made so far, the first ShownMarks() of them in use.
    const std::vector<engine::RectTransform*>& Marks() const { return marks; }
    int ShownMarks() const { return shown; }

private:
    void LateUpdate() override;
    // The track's rectangle is read once a frame: marks never move it.
    void ShowTeam(const Team& team, engine::Color color, float left, float right, const engine::Rect& area);
    void ShowMark(engine::Vec2 at, engine::Color color, const engine::Rect& area);
    void ShowView(float left, float right);
    static void ShowGauge(Gauge& gauge, const Unit* statue, float left, float right);

    std::vector<engine::RectTransform*> marks;
    std::vector<engine::Image*> markImages;
    int shown = 0;
};
