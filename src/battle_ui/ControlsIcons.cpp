/*
 * Draws the control pictures as vector shapes in code, so no image files are needed. Each Make
 * function chains coloured primitives onto a Picture, where later ones paint over earlier ones,
 * and Done turns the result into a shared, read-only icon. The public getters build their icon on
 * first use and then hand out the same one. SelectionStar stands apart: it returns a new shape by
 * value on each call, coloured by side.
 */
#include "battle_ui/ControlsIcons.h"

#include <cmath>
#include <vector>

#include "battle_ui/HudStyle.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::VectorPrimitive;
using namespace HudStyle;

constexpr Color INK = Hex(0x10161e);

// Works on its own copy, so it can wrap a primitive in the middle of a chain.
VectorPrimitive Stroked(VectorPrimitive primitive, Color stroke, float width) {
    primitive.hasStroke = true;
    primitive.stroke = stroke;
    primitive.strokeWidth = width;
    return primitive;
}

// The fill is switched off because the points form an open path with no inside to paint.
VectorPrimitive Line(std::vector<Vec2> points, Color color, float width) {
    VectorPrimitive line;
    line.kind = VectorPrimitive::Kind::POLYLINE;
    line.points = std::move(points);
    line.hasFill = false;
    return Stroked(std::move(line), color, width);
}

VectorPrimitive Ring(Vec2 center, float radius, Color color, float width) {
    VectorPrimitive ring = VectorPrimitive::Circle(center, radius, CLEAR);
    ring.hasFill = false;
    return Stroked(ring, color, width);
}

// The same points turned by `degrees` about the origin.
std::vector<Vec2> Turned(std::vector<Vec2> points, float degrees) {
    // Positive angles turn counter-clockwise with y pointing up. At -45 degrees the point (0, 1)
    // goes to about (0.71, 0.71), so things drawn upright end up pointing to the upper right.
    const float a = degrees * engine::mathf::DEG_TO_RAD;
    // Both new coordinates are worked out from the old point before it is overwritten; assigning x
    // first would spoil y.
    for (Vec2& p : points) p = {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
    return points;
}

// Ten corners 36 degrees apart, starting straight up at 90: even ones lie on the outer radius, odd
// ones on the inner, which gives five tips. Corner 0 is (0, outer) and corner 1 lies at 126
// degrees on the inner radius.
std::vector<Vec2> StarPoints(float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = (90 + 36.0f * static_cast<float>(i)) * engine::mathf::DEG_TO_RAD;
        points.push_back(Vec2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outer : inner));
    }
    return points;
}

// Every panel picture spans the same square, whatever its parts, so pictures line up.
class Picture {
public:
    // An invisible square from -1 to 1 both ways sets the bounds. A part reaching past it would
    // widen them and make that picture come out smaller than the rest.
    Picture() { shape.primitives.push_back(VectorPrimitive::Rect({0, 0}, {2, 2}, CLEAR)); }

    // Returning the picture itself lets the calls be chained on a temporary, which lives until the
    // whole expression ends.
    Picture& Add(VectorPrimitive primitive) {
        shape.primitives.push_back(std::move(primitive));
        return *this;
    }
    // A polygon drawn upright and then turned to the picture's slant.
    Picture& Slanted(std::vector<Vec2> points, Color fill, float degrees, Color outline = INK) {
        // The turn is about the square's centre, not the polygon's, so parts drawn to fit each
        // other upright still fit when given the same angle. A CLEAR outline leaves the part
        // without a visible edge.
        return Add(Stroked(VectorPrimitive::Polygon(Turned(std::move(points), degrees), fill), outline, 0.06f));
    }
    // Moves the shape out, so it has to be the last call on a picture.
    ControlsIcons::Icon Done() { return std::make_shared<const engine::VectorShape>(std::move(shape)); }

private:
    engine::VectorShape shape;
};

// Drawn upright, tip at y 0.92, then slanted so that the tip lands near (0.65, 0.65). The guard
// comes after the blade to hide its foot. The pommel is a circle, so only its centre needs
// turning, done through a list of one point.
ControlsIcons::Icon MakeSword() {
    constexpr float slant = -45;
    return Picture()
        .Slanted({{-0.11f, -0.35f}, {0.11f, -0.35f}, {0.11f, 0.72f}, {0, 0.92f}, {-0.11f, 0.72f}}, STEEL, slant)
        .Slanted({{-0.03f, -0.3f}, {0.03f, -0.3f}, {0.03f, 0.7f}, {-0.03f, 0.7f}}, WHITE, slant, CLEAR)
        .Slanted({{-0.4f, -0.46f}, {0.4f, -0.46f}, {0.4f, -0.34f}, {-0.4f, -0.34f}}, GOLD, slant)
        .Slanted({{-0.07f, -0.82f}, {0.07f, -0.82f}, {0.07f, -0.46f}, {-0.07f, -0.46f}}, WOOD, slant)
        .Add(Stroked(VectorPrimitive::Circle(Turned({{0, -0.9f}}, slant)[0], 0.11f, GOLD), INK, 0.05f))
        .Done();
}

// The head overlaps the shaft by 0.03, and the gold collar is painted last, right under the head
// where the two meet.
ControlsIcons::Icon MakeSpear() {
    constexpr float slant = -45;
    return Picture()
        .Slanted({{-0.05f, -0.95f}, {0.05f, -0.95f}, {0.05f, 0.45f}, {-0.05f, 0.45f}}, WOOD, slant)
        .Slanted({{-0.17f, 0.42f}, {0.17f, 0.42f}, {0, 0.98f}}, STEEL, slant)
        .Slanted({{-0.12f, 0.3f}, {0.12f, 0.3f}, {0.12f, 0.42f}, {-0.12f, 0.42f}}, GOLD, slant)
        .Done();
}

// The two knots are turned by the same angle as the wood; changing the slant for one part alone
// would leave them off the club.
ControlsIcons::Icon MakeClub() {
    constexpr float slant = -40;
    return Picture()
        .Slanted({{-0.09f, -0.9f}, {0.09f, -0.9f}, {0.22f, 0.2f}, {0.28f, 0.78f}, {0, 0.95f}, {-0.28f, 0.78f}, {-0.22f, 0.2f}},
                 WOOD, slant)
        .Slanted({{-0.1f, -0.62f}, {0.1f, -0.62f}, {0.1f, -0.5f}, {-0.1f, -0.5f}}, WOOD_DARK, slant, CLEAR)
        .Add(VectorPrimitive::Circle(Turned({{0.12f, 0.6f}}, slant)[0], 0.05f, WOOD_DARK))
        .Add(VectorPrimitive::Circle(Turned({{-0.1f, 0.35f}}, slant)[0], 0.05f, WOOD_DARK))
        .Done();
}

ControlsIcons::Icon MakeShield() {
    // The inner field repeats the outline's seven corners drawn in by roughly 0.16, and the
    // difference shows as the gold rim. Reshaping one list means reshaping the other.
    const std::vector<Vec2> outline{{-0.72f, 0.78f}, {0.72f, 0.78f}, {0.7f, 0.05f}, {0.45f, -0.5f}, {0, -0.92f},
                                    {-0.45f, -0.5f}, {-0.7f, 0.05f}};
    const std::vector<Vec2> field{{-0.56f, 0.64f}, {0.56f, 0.64f}, {0.54f, 0.06f}, {0.34f, -0.4f}, {0, -0.74f},
                                  {-0.34f, -0.4f}, {-0.54f, 0.06f}};
    // The two gold bars cross over the field, and the boss sits at y 0.13, the middle of the
    // horizontal bar between 0.06 and 0.2.
    return Picture()
        .Add(Stroked(VectorPrimitive::Polygon(outline, GOLD), INK, 0.06f))
        .Add(VectorPrimitive::Polygon(field, FRIENDLY))
        .Add(VectorPrimitive::Polygon({{-0.08f, 0.64f}, {0.08f, 0.64f}, {0.08f, -0.7f}, {-0.08f, -0.7f}}, GOLD))
        .Add(VectorPrimitive::Polygon({{-0.54f, 0.2f}, {0.54f, 0.2f}, {0.53f, 0.06f}, {-0.53f, 0.06f}}, GOLD))
        .Add(Stroked(VectorPrimitive::Circle({0, 0.13f}, 0.16f, STEEL), INK, 0.04f))
        .Done();
}

ControlsIcons::Icon MakePick() {
    // Only the handle goes through Slanted. The head and the gold lump are given where they
    // finally lie, so a new handle angle means placing the head again by hand: at -35 degrees the
    // handle's top is near (0.32, 0.45).
    return Picture()
        .Slanted({{-0.06f, -0.95f}, {0.06f, -0.95f}, {0.06f, 0.55f}, {-0.06f, 0.55f}}, WOOD, -35)
        .Add(Stroked(VectorPrimitive::Polygon({{-0.05f, 0.62f}, {0.35f, 0.82f}, {0.86f, 0.58f}, {0.42f, 0.6f}, {0.1f, 0.36f}},
                                              STEEL),
                     INK, 0.05f))
        .Add(Stroked(VectorPrimitive::Polygon({{-0.88f, -0.5f}, {-0.58f, -0.32f}, {-0.3f, -0.52f}, {-0.42f, -0.86f}, {-0.8f, -0.84f}},
                                              GOLD),
                     GOLD_DARK, 0.05f))
        .Add(VectorPrimitive::Ellipse({-0.64f, -0.52f}, {0.1f, 0.06f}, GOLD_LIGHT))
        .Done();
}

ControlsIcons::Icon MakeFireWave() {
    // Three layers from the outside in, each smaller and lighter than the one before, so the order
    // of the calls makes the flame.
    return Picture()
        .Add(Stroked(VectorPrimitive::Polygon({{0, 0.95f}, {0.3f, 0.45f}, {0.62f, 0.2f}, {0.62f, -0.3f}, {0.35f, -0.75f},
                                               {0, -0.88f}, {-0.35f, -0.75f}, {-0.62f, -0.3f}, {-0.55f, 0.15f},
                                               {-0.3f, 0.0f}, {-0.22f, 0.5f}},
                                              FIRE),
                     Hex(0x8e3a12), 0.06f))
        .Add(VectorPrimitive::Polygon({{0.05f, 0.35f}, {0.32f, -0.05f}, {0.3f, -0.45f}, {0, -0.66f}, {-0.3f, -0.45f},
                                       {-0.3f, -0.12f}, {-0.1f, -0.2f}},
                                      GOLD))
        .Add(VectorPrimitive::Ellipse({0, -0.45f}, {0.14f, 0.16f}, GOLD_LIGHT))
        .Done();
}

ControlsIcons::Icon MakeSummon() {
    // The pale figure is symmetrical about x 0, and its corners need changing in pairs. The two
    // small dots lie about 0.88 and 0.83 from the centre, close to the ring's radius of 0.86, so
    // they seem to ride on it.
    return Picture()
        .Add(Stroked(VectorPrimitive::Circle({0, 0}, 0.86f, CLEAR), MAGIC, 0.1f))
        .Add(Stroked(VectorPrimitive::Polygon({{-0.42f, -0.6f}, {-0.42f, 0.1f}, {-0.3f, 0.42f}, {0, 0.56f}, {0.3f, 0.42f},
                                               {0.42f, 0.1f}, {0.42f, -0.6f}, {0.22f, -0.44f}, {0, -0.62f},
                                               {-0.22f, -0.44f}},
                                              Hex(0xe7dcff)),
                     INK, 0.06f))
        .Add(VectorPrimitive::Ellipse({-0.16f, 0.12f}, {0.08f, 0.11f}, INK))
        .Add(VectorPrimitive::Ellipse({0.16f, 0.12f}, {0.08f, 0.11f}, INK))
        .Add(VectorPrimitive::Circle({0.62f, 0.62f}, 0.09f, MAGIC))
        .Add(VectorPrimitive::Circle({-0.66f, 0.5f}, 0.06f, MAGIC))
        .Done();
}

ControlsIcons::Icon MakeArrowCam() {
    // The upper part is centred on y 0.3 and the arrow runs along y -0.55, which keeps them apart.
    // The shaft goes on to 0.55 while the head starts at 0.5, so no gap shows between them.
    return Picture()
        .Add(Stroked(VectorPrimitive::Polygon({{-0.82f, 0.3f}, {-0.4f, 0.68f}, {0.4f, 0.68f}, {0.82f, 0.3f}, {0.4f, -0.08f},
                                               {-0.4f, -0.08f}},
                                              STEEL),
                     INK, 0.06f))
        .Add(Stroked(VectorPrimitive::Circle({0, 0.3f}, 0.26f, FRIENDLY), INK, 0.05f))
        .Add(VectorPrimitive::Circle({0, 0.3f}, 0.1f, INK))
        .Add(Line({{-0.8f, -0.55f}, {0.55f, -0.55f}}, WOOD, 0.1f))
        .Add(VectorPrimitive::Polygon({{0.5f, -0.38f}, {0.9f, -0.55f}, {0.5f, -0.72f}}, STEEL))
        .Add(VectorPrimitive::Polygon({{-0.86f, -0.4f}, {-0.62f, -0.55f}, {-0.86f, -0.7f}, {-0.72f, -0.55f}}, GOLD))
        .Done();
}

// The backing disc is partly transparent, so the field stays visible behind the handle. The last
// corner at (-0.12, 0) cuts the notch into the arrowhead's back.
ControlsIcons::Icon MakeNock() {
    return Picture()
        .Add(VectorPrimitive::Circle({0, 0}, 0.9f, Hex(0x1b2430, 0.55f)))
        .Add(Ring({0, 0}, 0.8f, GOLD, 0.14f))
        .Add(VectorPrimitive::Polygon({{-0.3f, 0.34f}, {0.4f, 0}, {-0.3f, -0.34f}, {-0.12f, 0}}, GOLD_LIGHT))
        .Done();
}

ControlsIcons::Icon MakeMouseDraw() {
    // The string below begins and ends on this line's end points, (0.3, 0.8) and (0.3, -0.8), and
    // is drawn back to (0.08, 0), where the arrow starts. Those points have to change together.
    VectorPrimitive bow = Line({{0.3f, 0.8f}, {0.62f, 0.45f}, {0.72f, 0}, {0.62f, -0.45f}, {0.3f, -0.8f}}, WOOD, 0.12f);
    return Picture()
        .Add(Stroked(VectorPrimitive::Rect({-0.42f, -0.1f}, {0.8f, 1.3f}, STEEL, 0.38f), INK, 0.07f))
        .Add(Stroked(VectorPrimitive::Polygon({{-0.8f, 0.12f}, {-0.8f, 0.28f}, {-0.7f, 0.45f}, {-0.42f, 0.55f}, {-0.42f, 0.12f}},
                                              GOLD),
                     INK, 0.05f))
        .Add(Line({{-0.42f, 0.55f}, {-0.42f, 0.12f}}, INK, 0.05f))
        .Add(Line({{-0.8f, 0.12f}, {-0.04f, 0.12f}}, INK, 0.05f))
        .Add(bow)
        .Add(Line({{0.3f, 0.8f}, {0.08f, 0}, {0.3f, -0.8f}}, GOLD_LIGHT, 0.04f))
        .Add(Line({{0.08f, 0}, {0.95f, 0}}, STEEL_DARK, 0.06f))
        .Done();
}

// Serves both as the lit edge of a pressed button and, tinted darker, as the joystick's rim, so a
// change here shows in both places.
ControlsIcons::Icon MakeGlow() { return Picture().Add(Ring({0, 0}, 0.92f, GOLD_LIGHT, 0.12f)).Done(); }

}  // namespace

// The static is initialised once, on the first call, even with several threads; later calls only
// copy the shared pointer. The other icon getters work the same way.
ControlsIcons::Icon ControlsIcons::Sword() {
    static const Icon icon = MakeSword();
    return icon;
}

ControlsIcons::Icon ControlsIcons::Spear() {
    static const Icon icon = MakeSpear();
    return icon;
}

ControlsIcons::Icon ControlsIcons::Club() {
    static const Icon icon = MakeClub();
    return icon;
}

ControlsIcons::Icon ControlsIcons::Shield() {
    static const Icon icon = MakeShield();
    return icon;
}

ControlsIcons::Icon ControlsIcons::Pick() {
    static const Icon icon = MakePick();
    return icon;
}

ControlsIcons::Icon ControlsIcons::FireWave() {
    static const Icon icon = MakeFireWave();
    return icon;
}

ControlsIcons::Icon ControlsIcons::Summon() {
    static const Icon icon = MakeSummon();
    return icon;
}

ControlsIcons::Icon ControlsIcons::ArrowCam() {
    static const Icon icon = MakeArrowCam();
    return icon;
}

ControlsIcons::Icon ControlsIcons::Nock() {
    static const Icon icon = MakeNock();
    return icon;
}

ControlsIcons::Icon ControlsIcons::MouseDraw() {
    static const Icon icon = MakeMouseDraw();
    return icon;
}

ControlsIcons::Icon ControlsIcons::Glow() {
    static const Icon icon = MakeGlow();
    return icon;
}

// Bypasses Picture and its invisible square, so the bounds are those of the small star and its
// shadow. Coordinates are used at their own scale, with tips 0.26 from the centre.
engine::VectorShape ControlsIcons::SelectionStar(bool friendly) {
    constexpr float OUTER = 0.26f;
    constexpr float INNER = 0.11f;
    const Color fill = friendly ? GOLD : DANGER;
    const Color edge = friendly ? GOLD_DARK : DANGER_DARK;
    const Color shine = friendly ? GOLD_LIGHT : Hex(0xff9a86);
    engine::VectorShape star;
    star.primitives.push_back(VectorPrimitive::Polygon(
        [&] {
            // A copy shifted right and down, added first so that the star covers all but its edge.
            std::vector<Vec2> shadow = StarPoints(OUTER, INNER);
            for (Vec2& p : shadow) p += Vec2{0.025f, -0.035f};
            return shadow;
        }(),
        Color{0, 0, 0, 0.35f}));
    star.primitives.push_back(Stroked(VectorPrimitive::Polygon(StarPoints(OUTER, INNER), fill), edge, 0.03f));
    // Both radii shrink by the same factor, to about 0.117 and 0.05, so the highlight keeps the
    // star's proportions and stays inside it.
    star.primitives.push_back(VectorPrimitive::Polygon(StarPoints(OUTER * 0.45f, INNER * 0.45f), shine));
    return star;
}
