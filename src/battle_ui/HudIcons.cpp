/*
 * Builds the battle screen's pictures in code from polygons, lines, circles and ellipses, and
 * hands them out as shared, constant shapes. A request looks in a static cache; on a miss a fresh
 * Drawing gathers primitives from the part functions, and Done moves them into the shape the cache
 * keeps. Parts are written upright, and At turns, shrinks or shifts whatever is drawn after it
 * until the next At. Primitives are appended in call order and the pictures count on later ones
 * covering earlier ones, so reordering calls changes what is seen.
 */
#include "battle_ui/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle_ui/HudStyle.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::VectorPrimitive;
using namespace HudStyle;

constexpr Color STONE = Hex(0xc3cbd5);

// Where a part of a picture goes: scaled, then turned (degrees, anticlockwise), then moved.
struct Place {
    Vec2 offset{0, 0};
    float degrees = 0;
    float scale = 1;

    // The offset is added last, so it is in the outer square's units and is neither scaled nor
    // turned. A negative angle leans a part to the right: with offset (0.2, 0.04), -35 degrees and
    // scale 1, the point (0, 0.98) lands at about (0.76, 0.84).
    Vec2 operator()(Vec2 p) const {
        const float a = degrees * engine::mathf::DEG_TO_RAD;
        const Vec2 s = p * scale;
        return offset + Vec2{s.x * std::cos(a) - s.y * std::sin(a), s.x * std::sin(a) + s.y * std::cos(a)};
    }
};

// The width is in the units of the part's own square; Add multiplies it by the place's scale, so a
// shrunk part keeps its proportions.
struct Outline {
    Color color;
    float width;
};

// Builds one picture. Parts are drawn at the current place, so a part drawn for the upright
// square can be reused turned and shrunk inside another picture.
class Drawing {
public:
    Drawing() {
        // An invisible frame: every picture spans the same square, whatever its parts.
        shape.primitives.push_back(VectorPrimitive::Rect({0, 0}, {2, 2}, CLEAR));
    }

    // Replaces the current place and does not combine with it, so At({}) returns to the plain
    // upright square. A place within a place has to be worked out first, as Pick does.
    Drawing& At(Place where) {
        place = where;
        return *this;
    }

    // The points are taken by value, so moving them to the current place leaves the caller's list
    // alone.
    Drawing& Polygon(std::vector<Vec2> points, Color fill, std::optional<Outline> outline = std::nullopt) {
        for (Vec2& p : points) p = place(p);
        Add(VectorPrimitive::Polygon(std::move(points), fill), outline);
        return *this;
    }

    // The width travels as an Outline so that Add scales it too: the sword's 0.04 line becomes
    // 0.038 at a scale of 0.95.
    Drawing& Line(std::vector<Vec2> points, Color color, float width) {
        VectorPrimitive line;
        line.kind = VectorPrimitive::Kind::POLYLINE;
        for (Vec2 p : points) line.points.push_back(place(p));
        line.hasFill = false;
        Add(std::move(line), Outline{color, width});
        return *this;
    }

    // Turning does not change a circle, so only its centre goes through the place and the radius
    // is just scaled. A fully transparent fill switches filling off, which leaves a bare ring over
    // what is already drawn.
    Drawing& Circle(Vec2 center, float radius, Color fill, std::optional<Outline> outline = std::nullopt) {
        VectorPrimitive circle = VectorPrimitive::Circle(place(center), radius * place.scale, fill);
        circle.hasFill = fill.a > 0;
        Add(std::move(circle), outline);
        return *this;
    }

    // An upright box turns into a polygon when the place turns it.
    Drawing& Box(Vec2 center, Vec2 size, Color fill, std::optional<Outline> outline = std::nullopt) {
        // The corners go to Polygon unplaced, since Polygon applies the place itself; placing them
        // here would apply it twice.
        const Vec2 h = size / 2;
        return Polygon({center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y},
                        center + Vec2{-h.x, h.y}},
                       fill, outline);
    }

    // The centre is placed and the radii are scaled, but the axes stay level whatever the angle.
    // Coin and Items draw their ellipses at an unturned place.
    Drawing& Ellipse(Vec2 center, Vec2 radii, Color fill) {
        shape.primitives.push_back(VectorPrimitive::Ellipse(place(center), radii * place.scale, fill));
        return *this;
    }

    // Moves the shape out, so this has to be the last call on a Drawing.
    HudIcons::Icon Done() { return std::make_shared<const engine::VectorShape>(std::move(shape)); }

private:
    // The one step that applies the place's scale to line widths. Points must already be placed
    // when they get here.
    void Add(VectorPrimitive primitive, std::optional<Outline> outline) {
        if (outline) {
            primitive.hasStroke = true;
            primitive.stroke = outline->color;
            primitive.strokeWidth = outline->width * place.scale;
        }
        shape.primitives.push_back(std::move(primitive));
    }

    engine::VectorShape shape;
    Place place;
};

// Gives steps + 1 points with both ends included, so steps must be above 0. Angles run
// anticlockwise from +x: -64 to 64 in 16 steps is 17 points, 8 degrees apart.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
                        engine::mathf::DEG_TO_RAD;
        points.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return points;
}

// Outer and inner points take turns, starting with an outer one straight up. Four tips give 8
// points 45 degrees apart, with the outer ones at 90, 180, 270 and 360 degrees.
std::vector<Vec2> Star(Vec2 center, float outer, float inner, int tips) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * tips; ++i) {
        const float a = (90 + 180.0f * static_cast<float>(i) / static_cast<float>(tips)) * engine::mathf::DEG_TO_RAD;
        points.push_back(center + Vec2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outer : inner));
    }
    return points;
}

// ---- parts, drawn upright in the unit square ----

void Coin(Drawing& d) {
    // Layered from the back: the gold disc of 0.76 over the dark one of 0.92 leaves a rim 0.16
    // wide, and the transparent circle adds only an inner ring.
    d.Circle({0, 0}, 0.92f, GOLD_DARK)
        .Circle({0, 0}, 0.76f, GOLD)
        .Circle({0, 0}, 0.54f, CLEAR, Outline{GOLD_DARK, 0.08f})
        .Box({0, 0}, {0.16f, 0.56f}, GOLD_DARK)
        .Ellipse({-0.34f, 0.36f}, {0.2f, 0.11f}, Color{1, 1, 1, 0.55f});
}

// Head and shoulders share one flat colour without an outline, so Population can tell two
// overlapping figures apart by shade alone.
void Figure(Drawing& d, Color color) {
    d.Circle({0, 0.45f}, 0.3f, color)
        .Polygon({{-0.62f, -0.85f}, {0.62f, -0.85f}, {0.58f, -0.25f}, {0.36f, 0.03f}, {-0.36f, 0.03f}, {-0.58f, -0.25f}},
                 color);
}

void GemStone(Drawing& d) {
    // The dark stone gives the silhouette, and the lighter facets reuse its upper corners. If
    // those corners move, the second polygon has to move with them.
    d.Polygon({{-0.85f, 0.28f}, {-0.5f, 0.72f}, {0.5f, 0.72f}, {0.85f, 0.28f}, {0, -0.88f}}, GEM_DARK,
              Outline{Hex(0x1b5f78), 0.06f})
        .Polygon({{-0.85f, 0.28f}, {-0.5f, 0.72f}, {0.5f, 0.72f}, {0.85f, 0.28f}}, GEM)
        .Polygon({{-0.36f, 0.28f}, {0.36f, 0.28f}, {0, -0.82f}}, Hex(0x9beaf7, 0.8f))
        .Line({{-0.42f, 0.55f}, {-0.15f, 0.55f}}, Color{1, 1, 1, 0.8f}, 0.07f);
}

// The hilt comes after the blade to hide the joins: the guard spans y from -0.395 to -0.265 and
// covers the blade's foot at -0.28, and the pommel covers the grip's end at -0.77.
void Sword(Drawing& d) {
    d.Polygon({{-0.11f, -0.28f}, {0.11f, -0.28f}, {0.11f, 0.66f}, {0, 0.92f}, {-0.11f, 0.66f}}, STEEL,
              Outline{STEEL_DARK, 0.04f})
        .Line({{0, -0.2f}, {0, 0.6f}}, STEEL_DARK, 0.04f)
        .Box({0, -0.33f}, {0.66f, 0.13f}, GOLD, Outline{GOLD_DARK, 0.03f})
        .Box({0, -0.58f}, {0.12f, 0.38f}, WOOD_DARK)
        .Circle({0, -0.8f}, 0.1f, GOLD);
}

// Drawn level about the middle of the square, so that Pick can turn it around the point where it
// meets the handle.
void PickHead(Drawing& d) {
    d.Polygon({{-0.95f, -0.2f}, {-0.6f, 0.08f}, {-0.2f, 0.2f}, {0.2f, 0.2f}, {0.6f, 0.08f}, {0.95f, -0.2f},
               {0.55f, -0.02f}, {0.2f, 0.04f}, {-0.2f, 0.04f}, {-0.55f, -0.02f}},
              STEEL, Outline{STEEL_DARK, 0.05f});
}

void Pick(Drawing& d, Place where) {
    // Combines a part's place with the whole pick's: the offset goes through the outer place,
    // angles add up and scales multiply. Without this the head would ignore where, because At
    // replaces the place.
    const auto inside = [&where](Place part) {
        return Place{where(part.offset), where.degrees + part.degrees, where.scale * part.scale};
    };
    d.At(where).Line({{-0.7f, -0.75f}, {0.42f, 0.47f}}, WOOD, 0.16f);
    // The head sits on the handle's upper end. Turned by -43 degrees, its upward axis points at 47
    // degrees, which is also the handle's slope (1.22 up for 1.12 across).
    d.At(inside({{0.42f, 0.47f}, -43, 0.82f}));
    PickHead(d);
    // Back to the outer place, since the rivet's centre is given in the handle's coordinates and
    // not the head's.
    d.At(where).Circle({0.42f, 0.47f}, 0.1f, STEEL_DARK);
}

void Arrow(Drawing& d, Color shaft) {
    d.Line({{-0.6f, 0}, {0.72f, 0}}, shaft, 0.08f)
        .Polygon({{0.96f, 0}, {0.7f, 0.15f}, {0.7f, -0.15f}}, STEEL, Outline{STEEL_DARK, 0.03f})
        .Polygon({{-0.42f, 0}, {-0.62f, 0.16f}, {-0.76f, 0.16f}, {-0.58f, 0}, {-0.76f, -0.16f}, {-0.62f, -0.16f}},
                 DANGER);
}

void Bow(Drawing& d) {
    // The arc's ends and the string's ends must agree: -0.55 + 1.05 * cos 64 is about -0.09 and
    // 1.05 * sin 64 about 0.94, the figures written out in the string below.
    d.Line(Arc({-0.55f, 0}, 1.05f, -64, 64, 16), WOOD, 0.14f)
        .Line({{-0.09f, 0.94f}, {-0.52f, 0}, {-0.09f, -0.94f}}, STEEL, 0.04f);
    // Drawn last so that the arrow lies over both the bow and the string.
    Arrow(d, Hex(0xd9b27c));
}

void Spear(Drawing& d) {
    d.Line({{0, -0.95f}, {0, 0.55f}}, WOOD, 0.1f)
        .Polygon({{0, 0.98f}, {0.15f, 0.7f}, {0.07f, 0.52f}, {-0.07f, 0.52f}, {-0.15f, 0.7f}}, STEEL,
                 Outline{STEEL_DARK, 0.04f});
}

void RoundShield(Drawing& d, Color face, Color rim) {
    d.Circle({-0.22f, -0.2f}, 0.58f, face, Outline{rim, 0.1f})
        .Circle({-0.22f, -0.2f}, 0.37f, CLEAR, Outline{Color{1, 1, 1, 0.35f}, 0.05f})
        .Circle({-0.22f, -0.2f}, 0.13f, rim);
}

void SpearAndShield(Drawing& d, Color face, Color rim) {
    // Leans the spear's tip to the upper right, away from the shield, which is centred low on the
    // left.
    d.At({{0.2f, 0.04f}, -35, 1});
    Spear(d);
    // Without this reset the shield would be turned and shifted along with the spear. Both calls
    // also override a place set by the caller.
    d.At({});
    RoundShield(d, face, rim);
}

// The wide disc at 0.3 opacity goes under the small solid orb, so it shows as a glow around it.
void Staff(Drawing& d) {
    d.Line({{-0.42f, -0.95f}, {0.12f, 0.42f}}, WOOD, 0.13f)
        .Line({{0.12f, 0.42f}, {-0.06f, 0.66f}, {0.0f, 0.92f}}, WOOD_DARK, 0.08f)
        .Line({{0.12f, 0.42f}, {0.42f, 0.58f}, {0.46f, 0.84f}}, WOOD_DARK, 0.08f)
        .Circle({0.2f, 0.7f}, 0.4f, Color{MAGIC.r, MAGIC.g, MAGIC.b, 0.3f})
        .Circle({0.2f, 0.7f}, 0.22f, MAGIC, Outline{WHITE, 0.04f})
        .Polygon(Star({-0.5f, 0.45f}, 0.16f, 0.05f, 4), WHITE)
        .Polygon(Star({0.62f, 0.12f}, 0.12f, 0.04f, 4), WHITE);
}

// The body's outline mirrors itself about x = 0, so a change to one side needs the same change on
// the other.
void Club(Drawing& d) {
    d.Polygon({{-0.09f, -0.95f}, {0.09f, -0.95f}, {0.16f, -0.1f}, {0.32f, 0.45f}, {0.34f, 0.75f}, {0.18f, 0.95f},
               {-0.18f, 0.95f}, {-0.34f, 0.75f}, {-0.32f, 0.45f}, {-0.16f, -0.1f}},
              WOOD, Outline{WOOD_DARK, 0.05f})
        .Circle({0.12f, 0.55f}, 0.07f, WOOD_DARK)
        .Circle({-0.14f, 0.3f}, 0.06f, WOOD_DARK)
        .Circle({0.03f, 0.78f}, 0.06f, WOOD_DARK)
        .Polygon({{0.32f, 0.62f}, {0.5f, 0.7f}, {0.33f, 0.78f}}, STEEL)
        .Polygon({{-0.32f, 0.5f}, {-0.5f, 0.58f}, {-0.33f, 0.66f}}, STEEL)
        .Line({{-0.1f, -0.62f}, {0.1f, -0.56f}}, WOOD_DARK, 0.05f)
        .Line({{-0.1f, -0.76f}, {0.1f, -0.7f}}, WOOD_DARK, 0.05f);
}

void Tower(Drawing& d) {
    // The wall reaches up to y = 0.33 and the three battlements start at 0.32, so no gap opens
    // between them. The outer ones end at x = 0.6 either way, flush with the wall.
    d.Box({0, -0.27f}, {1.2f, 1.2f}, STONE, Outline{STEEL_DARK, 0.06f});
    for (float x : {-0.46f, 0.0f, 0.46f}) d.Box({x, 0.47f}, {0.28f, 0.3f}, STONE, Outline{STEEL_DARK, 0.06f});
    // Box and circle make one arched door: the circle is centred on the box's top edge at -0.45,
    // and its radius of 0.21 is half the box's width.
    d.Box({0, -0.66f}, {0.42f, 0.42f}, PANEL_SOLID)
        .Circle({0, -0.45f}, 0.21f, PANEL_SOLID)
        .Box({-0.34f, 0.05f}, {0.1f, 0.26f}, PANEL_SOLID)
        .Box({0.34f, 0.05f}, {0.1f, 0.26f}, PANEL_SOLID)
        .Line({{0, 0.62f}, {0, 0.98f}}, STEEL_DARK, 0.05f)
        .Polygon({{0, 0.98f}, {0.34f, 0.88f}, {0, 0.78f}}, FRIENDLY);
}

void KiteShield(Drawing& d) {
    d.Polygon({{-0.72f, 0.82f}, {0.72f, 0.82f}, {0.72f, 0.12f}, {0.45f, -0.45f}, {0, -0.9f}, {-0.45f, -0.45f},
               {-0.72f, 0.12f}},
              FRIENDLY, Outline{GOLD, 0.1f})
        .Box({0, 0.08f}, {0.18f, 1.2f}, Color{FRIENDLY_LIGHT.r, FRIENDLY_LIGHT.g, FRIENDLY_LIGHT.b, 0.75f})
        .Box({0, 0.36f}, {1.12f, 0.18f}, Color{FRIENDLY_LIGHT.r, FRIENDLY_LIGHT.g, FRIENDLY_LIGHT.b, 0.75f});
}

// Both the centre and the sizes follow the place in force, so a badge drawn at a shrunk place
// moves and shrinks too.
void Badge(Drawing& d, Vec2 at, Color color) {
    d.Circle(at, 0.3f, color, Outline{PANEL_SOLID, 0.06f})
        .Line({at + Vec2{-0.15f, 0}, at + Vec2{0.15f, 0}}, WHITE, 0.09f)
        .Line({at + Vec2{0, -0.15f}, at + Vec2{0, 0.15f}}, WHITE, 0.09f);
}

// ---- pictures ----

HudIcons::Icon Cached(const char* name, const std::function<void(Drawing&)>& draw) {
    // The name alone is the key: two pictures under one name would share whichever was drawn
    // first. A new entry starts out null, which marks it as not made yet, and draw runs just for
    // that first request, so it must not depend on anything that changes later.
    static std::map<std::string, HudIcons::Icon> made;
    auto& icon = made[name];
    if (!icon) {
        Drawing d;
        draw(d);
        icon = d.Done();
    }
    return icon;
}

// Weapons that stand upright in their own square are turned here to lie across it: at -45 degrees
// the sword's tip goes from (0, 0.92) to about (0.65, 0.65). The Valkyrie's part sets its own
// places.
void DrawUnitKind(Drawing& d, UnitType type) {
    switch (type) {
    case UnitType::MINER: Pick(d, {}); break;
    case UnitType::BERSERKER: d.At({{0, 0}, -45, 1}); Sword(d); break;
    case UnitType::ARCHER: d.At({{0.02f, 0}, 0, 0.98f}); Bow(d); break;
    case UnitType::VALKYRIE: SpearAndShield(d, FRIENDLY, GOLD); break;
    case UnitType::DRUID: Staff(d); break;
    case UnitType::GIANT: d.At({{0, 0}, -35, 1}); Club(d); break;
    default: Figure(d, FRIENDLY_LIGHT); break;
    }
}

}  // namespace

HudIcons::Icon HudIcons::Gold() { return Cached("Gold", Coin); }

HudIcons::Icon HudIcons::Population() {
    return Cached("Population", [](Drawing& d) {
        // The smaller figure goes first, so the larger, lighter one stands in front of it.
        d.At({{0.36f, 0.1f}, 0, 0.72f});
        Figure(d, FRIENDLY);
        d.At({{-0.14f, -0.06f}, 0, 0.95f});
        Figure(d, FRIENDLY_LIGHT);
    });
}

HudIcons::Icon HudIcons::Gem() { return Cached("Gem", GemStone); }

HudIcons::Icon HudIcons::UnitKind(UnitType type) {
    // Kept by type instead of by name. Kinds that fall to the default get an entry each, though
    // their pictures look alike.
    static std::map<UnitType, Icon> made;
    Icon& icon = made[type];
    if (!icon) {
        Drawing d;
        DrawUnitKind(d, type);
        icon = d.Done();
    }
    return icon;
}

HudIcons::Icon HudIcons::Garrison() { return Cached("Garrison", Tower); }

HudIcons::Icon HudIcons::Defend() { return Cached("Defend", KiteShield); }

HudIcons::Icon HudIcons::Attack() {
    return Cached("Attack", [](Drawing& d) {
        // The second sword is the first one's mirror image in direction and lies on top where they
        // cross.
        d.At({{0, 0}, -45, 0.95f});
        Sword(d);
        d.At({{0, 0}, 45, 0.95f});
        Sword(d);
    });
}

HudIcons::Icon HudIcons::ItemImage(ShopData::Item item) {
    const ShopData::ItemData* data = ShopData::GetItemData(item);
    // An item without a row in the table and one whose row has no picture both get the fallback.
    return data && data->image ? data->image : Items();
}

HudIcons::Icon HudIcons::Items() {
    return Cached("Items", [](Drawing& d) {
        d.Ellipse({0, -0.28f}, {0.8f, 0.64f}, WOOD)
            .Polygon({{-0.3f, 0.3f}, {0.3f, 0.3f}, {0.5f, 0.72f}, {0.15f, 0.58f}, {0, 0.8f}, {-0.15f, 0.58f},
                      {-0.5f, 0.72f}},
                     Hex(0xb47a44), Outline{WOOD_DARK, 0.05f})
            .Line({{-0.34f, 0.3f}, {0.34f, 0.3f}}, GOLD, 0.1f);
        // The gem is shrunk to 0.38 and set low, on the sack's belly, after the sack so that it
        // stays visible.
        d.At({{0, -0.3f}, 0, 0.38f});
        GemStone(d);
    });
}

HudIcons::Icon HudIcons::Shop() {
    return Cached("Shop", [](Drawing& d) {
        // Moves the gem down and left to free the upper right corner for the badge.
        d.At({{-0.12f, -0.08f}, 0, 0.85f});
        GemStone(d);
        // Without the reset the badge would land at about (0.39, 0.43), over the gem, instead of
        // (0.6, 0.6).
        d.At({});
        Badge(d, {0.6f, 0.6f}, GOOD);
    });
}

HudIcons::Icon HudIcons::WaveDifficulty(int level) {
    static std::map<int, Icon> made;
    // Clamping comes before the cache lookup, so 0 shares the picture of 1 and 9 that of 5, and
    // the tint's index stays between 0 and 4.
    const int pips = std::clamp(level, 1, WAVE_DIFFICULTY_LEVELS);
    Icon& icon = made[pips];
    if (!icon) {
        static constexpr Color TINTS[WAVE_DIFFICULTY_LEVELS] = {GOOD, HEAL, GOLD, FIRE, DANGER};
        const Color tint = TINTS[pips - 1];
        Drawing d;
        d.Polygon({{-0.8f, 0.9f}, {0.8f, 0.9f}, {0.8f, 0.05f}, {0, -0.95f}, {-0.8f, 0.05f}}, PANEL_RAISED,
                  Outline{tint, 0.12f});
        // Pips in a row across the shield's upper half, centred whatever their number.
        const float step = 0.3f;
        // Half the row's length to the left of the middle: 3 pips stand at -0.3, 0 and 0.3, and 2
        // at -0.15 and 0.15. Five reach 0.72 with their radius, still inside the shield's 0.8.
        const float first = -step * static_cast<float>(pips - 1) / 2;
        for (int i = 0; i < pips; ++i) d.Circle({first + step * static_cast<float>(i), 0.3f}, 0.12f, tint);
        icon = d.Done();
    }
    return icon;
}

HudIcons::Icon HudIcons::Pause() {
    return Cached("Pause", [](Drawing& d) {
        d.Box({-0.3f, 0}, {0.32f, 1.25f}, TEXT).Box({0.3f, 0}, {0.32f, 1.25f}, TEXT);
    });
}

HudIcons::Icon HudIcons::Close() {
    return Cached("Close", [](Drawing& d) {
        d.Line({{-0.55f, -0.55f}, {0.55f, 0.55f}}, TEXT, 0.3f).Line({{-0.55f, 0.55f}, {0.55f, -0.55f}}, TEXT, 0.3f);
    });
}

HudIcons::Icon HudIcons::Pointer() {
    return Cached("Pointer", [](Drawing& d) {
        d.Polygon({{-0.9f, 0.22f}, {0.1f, 0.22f}, {0.1f, 0.6f}, {0.9f, 0}, {0.1f, -0.6f}, {0.1f, -0.22f}, {-0.9f, -0.22f}},
                  GOLD, Outline{GOLD_DARK, 0.1f});
    });
}

HudIcons::Icon HudIcons::Swipe() {
    return Cached("Swipe", [](Drawing& d) {
        d.Line({{-0.7f, 0}, {0.7f, 0}}, TEXT, 0.18f)
            .Polygon({{-0.95f, 0}, {-0.55f, 0.35f}, {-0.55f, -0.35f}}, TEXT)
            .Polygon({{0.95f, 0}, {0.55f, 0.35f}, {0.55f, -0.35f}}, TEXT);
    });
}

HudIcons::Icon HudIcons::Resume() {
    return Cached("Resume", [](Drawing& d) {
        // An outline in the fill's own colour makes the triangle bolder.
        d.Polygon({{-0.45f, 0.72f}, {0.78f, 0}, {-0.45f, -0.72f}}, TEXT, Outline{TEXT, 0.16f});
    });
}

HudIcons::Icon HudIcons::Restart() {
    return Cached("Restart", [](Drawing& d) {
        // The arc leaves a quarter turn open on the right. The arrowhead sits on its 70 degree
        // end, near (0.21, 0.58), and points right, so the sign reads clockwise.
        d.Line(Arc({0, 0}, 0.62f, 70, 340, 24), TEXT, 0.2f)
            .Polygon({{0.08f, 0.98f}, {0.46f, 0.56f}, {-0.02f, 0.34f}}, TEXT, Outline{TEXT, 0.06f});
    });
}

HudIcons::Icon HudIcons::Quit() {
    return Cached("Quit", [](Drawing& d) {
        // The frame is left open on the right between y = -0.55 and 0.55, where the arrow passes
        // out.
        d.Line({{0.1f, 0.55f}, {0.1f, 0.85f}, {-0.75f, 0.85f}, {-0.75f, -0.85f}, {0.1f, -0.85f}, {0.1f, -0.55f}}, TEXT,
               0.16f)
            .Line({{-0.3f, 0}, {0.82f, 0}}, TEXT, 0.18f)
            .Polygon({{0.96f, 0}, {0.56f, 0.36f}, {0.56f, -0.36f}}, TEXT, Outline{TEXT, 0.08f});
    });
}

HudIcons::Icon HudIcons::Highlight() {
    // Built without a Drawing, which has no rounded box; the rectangle itself spans the full
    // square, so no invisible frame is needed. Filling is off so that the card shows through.
    static const Icon icon = [] {
        engine::VectorShape shape;
        VectorPrimitive frame = VectorPrimitive::Rect({0, 0}, {2, 2}, CLEAR, 0.32f);
        frame.hasFill = false;
        frame.hasStroke = true;
        frame.stroke = WHITE;
        frame.strokeWidth = 0.1f;
        shape.primitives.push_back(std::move(frame));
        return std::make_shared<const engine::VectorShape>(std::move(shape));
    }();
    return icon;
}
