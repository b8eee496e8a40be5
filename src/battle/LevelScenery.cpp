// The scenery half of Level: the three layers, the field length the foreground sets, the
// middle layer's parallax and the level music.
#include <algorithm>
#include <optional>

#include "battle/Game.h"
#include "battle/Level.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Animator.h"

namespace {

// Background layers only measure pieces at least this wide: the sky, not the birds.
constexpr float WIDE_PIECE = 10;

engine::World& World() { return engine::Engine::Current().world(); }

// The smallest box holding both, gaps included: 0 to 2 merged with 5 to 6 gives 0 to 6 on that
// axis.
engine::Bounds Merge(const engine::Bounds& a, const engine::Bounds& b) {
    const engine::Vec2 lo{std::min(a.min().x, b.min().x), std::min(a.min().y, b.min().y)};
    const engine::Vec2 hi{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)};
    return engine::Bounds::FromMinMax(lo, hi);
}

// The world box of a sprite's picture; pictures of other kinds have no measurable box.
std::optional<engine::Bounds> WorldBounds(const engine::SpriteRenderer& sprite) {
    engine::Rect local;
    // A vector shape takes precedence over a texture when a sprite has both.
    if (const engine::VectorShape* shape = sprite.GetShape()) local = shape->Bounds();
    else if (sprite.GetTexture()) local = sprite.TextureRect();
    else return std::nullopt;
    const engine::Affine toWorld = sprite.WorldFromLocal();
    std::optional<engine::Bounds> box;
    // All four corners are transformed, since a rotation or a mirrored scale can make a different
    // corner the extreme one. A 2 by 1 picture turned by 90 degrees measures 1 by 2 in the world.
    for (engine::Vec2 corner : {engine::Vec2{local.x, local.y}, engine::Vec2{local.x + local.width, local.y},
                                engine::Vec2{local.x, local.y + local.height},
                                engine::Vec2{local.x + local.width, local.y + local.height}}) {
        const engine::Vec2 p = toWorld.Apply(corner);
        const engine::Bounds point{p, {0, 0}};
        // The first corner starts the box instead of being merged into a default one, which would
        // pull the world origin into the measurement.
        box = box ? Merge(*box, point) : point;
    }
    return box;
}

void PutOnStage(engine::GameObject& layer) {
    // Inactive children are included, so a piece switched on later is already in the right sorting
    // layer. Particle emitters keep the layer they came with.
    for (auto* renderer : layer.GetComponentsInChildren<engine::RendererComponent>(true))
        if (!dynamic_cast<engine::ParticleEmitter*>(renderer)) renderer->sortingLayer = "Stage";
}

bool IsAnimated(const engine::SpriteRenderer& sprite) {
    return sprite.gameObject().GetComponentInParent<engine::Animator>() != nullptr;
}

// The zero box at the origin merged with the boxes of the layer's still pictures that count.
template <class Counts>
engine::Bounds MeasureLayer(const engine::GameObject& layer, Counts counts) {
    // Starting from the origin means the origin counts as part of the layer: a single piece
    // spanning 5 to 20 measures as 0 to 20.
    engine::Bounds box{{0, 0}, {0, 0}};
    for (const auto* sprite : layer.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // The box of an animated picture would hold for the moment of measuring alone, so it must
        // not decide the size of the field or of a layer.
        if (IsAnimated(*sprite)) continue;
        const std::optional<engine::Bounds> piece = WorldBounds(*sprite);
        if (piece && counts(*sprite, *piece)) box = Merge(box, *piece);
    }
    return box;
}

// Replaces the object of the layer's tag with a fresh copy of the template.
engine::GameObject& Replace(const engine::GameObject& original, const char* tag) {
    // Looked up before the copy is made, because the copy receives the same tag and a later search
    // could return it in place of the old layer.
    engine::GameObject* old = World().FindWithTag(tag);
    engine::GameObject& layer = World().Instantiate(original);
    layer.name = tag;
    layer.tag = tag;
    PutOnStage(layer);
    if (old) World().Destroy(*old);
    return layer;
}

float HalfWidth(const engine::GameObject& edge) {
    const auto* box = edge.GetComponent<engine::BoxCollider2D>();
    // An edge without a collider counts as having no width, so its own position lands exactly on
    // the border of the foreground.
    return box ? box->bounds().size.x / 2 : 0;
}

void MoveX(engine::GameObject& object, float x) {
    const engine::Vec3 at = object.transform().position();
    object.transform().SetPosition({x, at.y, at.z});
}

}  // namespace

void Level::LoadBackground() {
    LoadBackgroundLayer();
    LoadForegroundLayer();
    LoadMiddlegroundLayer();
    // Needs the measured boxes of both layers, so it has to follow both loads; without either
    // layer the moving area is left as it was.
    if (middlegroundObject && foregroundObject) AlignMiddlegroundToForeground();
    Game* game = Game::instance;
    if (game && game->backgroundMusic) {
        game->backgroundMusic->clipName = backgroundMusic;
        game->backgroundMusic->loop = true;
    }
}

void Level::LoadBackgroundLayer() {
    if (!backgroundTemplate) return;
    engine::GameObject& layer = Replace(*backgroundTemplate, "Background");
    if (engine::CameraComponent* camera = engine::CameraComponent::Main()) layer.SetParent(&camera->gameObject(), false);
    const engine::Bounds wide = MeasureLayer(
        layer, [](const engine::SpriteRenderer&, const engine::Bounds& piece) { return piece.size.x > WIDE_PIECE; });
    engine::Vec3& at = layer.transform().localPosition;
    at.x -= 0.5f * wide.center.x;
    backgroundObject = &layer;
}

void Level::LoadForegroundLayer() {
    if (!foregroundTemplate) return;
    engine::GameObject& layer = Replace(*foregroundTemplate, "Foreground");
    foregroundBounds = MeasureLayer(layer, [](const engine::SpriteRenderer& sprite, const engine::Bounds&) {
        return sprite.gameObject().tag != "NotInBounds";
    });
    // The box and the object are stored before the test for the screen edges, so the parallax also
    // works in a scene that has none.
    foregroundObject = &layer;
    Game* game = Game::instance;
    if (!game || !game->screenEdgeLeft || !game->screenEdgeRight) return;
    // The playing field spans the foreground.
    MoveX(*game->screenEdgeLeft, foregroundBounds.min().x - HalfWidth(*game->screenEdgeLeft));
    // Each edge is moved outwards by half its width, so that the inner face of a centred collider
    // touches the border. With a foreground from -30 to 30 and edges 2 wide, they stand at -31 and
    // 31.
    MoveX(*game->screenEdgeRight, foregroundBounds.max().x + HalfWidth(*game->screenEdgeRight));
}

void Level::LoadMiddlegroundLayer() {
    if (!middlegroundTemplate) return;
    engine::GameObject& layer = Replace(*middlegroundTemplate, "Middleground");
    middlegroundBounds = MeasureLayer(layer, [](const engine::SpriteRenderer&, const engine::Bounds&) { return true; });
    middlegroundObject = &layer;
}

// Both layers start together; the middle one may travel the difference of their widths.
void Level::AlignMiddlegroundToForeground() {
    // Brings the left borders together: a foreground starting at -30 and a middle layer starting
    // at -20 give a shift of -10.
    const float shift = foregroundBounds.min().x - middlegroundBounds.min().x;
    // The stored box is moved along with the object, otherwise it would still describe the place
    // before the shift.
    middlegroundBounds.center.x += shift;
    MoveX(*middlegroundObject, middlegroundObject->transform().position2D().x + shift);
    // The area holds the range of the object's x, not of its left border. Widths of 60 and 40 give
    // a travel of 20, widened by 0.05 at both ends to 20.1. A middle layer wider than the
    // foreground by more than that margin gets a negative width and so moves left as the camera
    // moves right.
    middlegroundMovingArea = {middlegroundObject->transform().position2D().x - 0.05f, 0,
                              foregroundBounds.size.x - middlegroundBounds.size.x + 0.1f, 0};
}

void Level::DestroyBackground() {
    for (const char* tag : {"Background", "Middleground", "Foreground"})
        for (engine::GameObject* object : World().FindGameObjectsWithTag(tag)) World().Destroy(*object);
}

void Level::UpdateBackgroundParallax() {
    if (!foregroundObject || !middlegroundObject) return;
    const float screen = Game::ScreenWidth();
    const float travel = foregroundBounds.size.x - screen;
    // The share of the camera's way that is done, from 0 with the screen at the left border to 1
    // at the right one. For a foreground from -30 to 30 and a screen 20 wide the camera travels
    // 40, so x = -20 gives 0, x = 0 gives 0.5 and x = 20 gives 1. A field no wider than the screen
    // keeps 0, which also avoids dividing by zero.
    const float t = travel > 0 ? engine::mathf::Clamp01((Game::CameraPosition().x - (foregroundBounds.min().x + screen / 2)) / travel) : 0;
    MoveX(*middlegroundObject, middlegroundMovingArea.x + t * middlegroundMovingArea.width);
}
