// The battlefield's art (made by tools/rig/make_battlefield.py): every test level has its three
// scenery layers, and they neither change the field's length nor cover the units, leave no
// gap as they scroll, and stay sharp; the statues wear their side's look, stay under their
// health bars and carry their crowns and sashes on the figure; the wall's parts sort with the
// units walking through the gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/BattleScene.h"
#include "battle/Game.h"
#include "battle/MainStatue.h"
#include "battle/Statue.h"
#include "battle/TemplateReader.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/VectorRasterizer.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"
#include "units/UnitKinds.h"

namespace {

// The battle view at the window's default size: 720 pixels for a view 10 high.
constexpr float DEFAULT_PIXELS_PER_UNIT = 72;
// Half the height of the health bar the battle puts over a statue (0.3 high at most).
constexpr float HEALTH_BAR_HALF_HEIGHT = 0.15f;

struct Box {
    float left = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest(), top = std::numeric_limits<float>::lowest();

    void Add(engine::Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    void Merge(const Box& other) {
        Add(engine::Vec2{other.left, other.bottom});
        Add(engine::Vec2{other.right, other.top});
    }
    bool Empty() const { return left > right; }
    float Width() const { return right - left; }
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

template <class Transform>
Box Transformed(const engine::Rect& local, const Transform& toWorld) {
    Box box;
    for (float x : {local.x, local.x + local.width})
        for (float y : {local.y, local.y + local.height}) box.Add(toWorld.Apply({x, y}));
    return box;
}

Box WorldBox(const engine::SpriteRenderer& sprite) {
    return sprite.GetShape() ? Transformed(sprite.GetShape()->Bounds(), sprite.WorldFromLocal()) : Box{};
}

// The boxes of a skeleton's visible drawings in its own space, by slot name.
std::vector<std::pair<std::string, Box>> Drawings(const engine::Skeleton& skeleton) {
    std::vector<std::pair<std::string, Box>> drawings;
    skeleton.ForEachVisibleAttachment([&](const engine::VisibleAttachment& visible) {
        drawings.emplace_back(visible.slot->Data().name, Transformed(visible.attachment->Shape().Bounds(), visible.transform));
    });
    return drawings;
}

std::shared_ptr<const engine::SkeletonData> DataOf(const engine::SkeletonAnimation& look) {
    return engine::SkeletonJson::ReadFile(std::string(STATUEFALL_CONTENT_DIR) + "/" + look.skeletonDataName + ".json");
}

// The template's skeleton in its skin, posed at `time` of `animation`.
engine::Skeleton Posed(const engine::SkeletonAnimation& look, const std::string& animation, float time = 0) {
    std::shared_ptr<const engine::SkeletonData> data = DataOf(look);
    engine::Skeleton skeleton(data);
    skeleton.SetSkin(look.initialSkinName);
    skeleton.SetToSetupPose();
    if (const engine::Animation* played = data->FindAnimation(animation)) played->Sample(skeleton, time);
    return skeleton;
}

std::vector<engine::Vec2> BonePoints(const engine::Skeleton& skeleton) {
    std::vector<engine::Vec2> points;
    for (const engine::Bone& bone : skeleton.Bones()) {
        points.push_back(bone.WorldPosition());
        points.push_back(bone.LocalToWorld({1, 0}));
    }
    return points;
}

// ---- the levels --------------------------------------------------------------------------

struct LevelCase {
    std::string level;
    float fieldLength;  // what the level's balance is made for
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.level; }

std::vector<LevelCase> TestLevels() {
    return {{"Test/Standard", 56},        {"Test/Limited", 48}, {"Test/GoldRush", 48}, {"Test/Skirmish", 48},
            {"Test/LastManStanding", 48}, {"Test/Defence", 48}, {"Test/Parade", 26}, {"Test/Walkover", 48}};
}

class Battle {
public:
    explicit Battle(const std::string& level) {
        UnitKinds::Register();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        engine::Random::InitState(1);
        game = &BattleScene::Build(engine.world(), level);
        engine.RunFrames(1);
    }

    engine::GameObject* Layer(const char* tag) { return engine.world().FindWithTag(tag); }

    engine::Engine engine;
    Game* game = nullptr;
};

// The boxes of a layer's still pictures (animated ones do not count towards its size).
std::vector<Box> Pictures(const engine::GameObject& layer) {
    std::vector<Box> boxes;
    for (const auto* sprite : layer.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        Box box = WorldBox(*sprite);
        if (!box.Empty()) boxes.push_back(box);
    }
    return boxes;
}

Box Union(const std::vector<Box>& boxes) {
    Box all;
    for (const Box& box : boxes) all.Merge(box);
    return all;
}

class SceneryArtTest : public testing::TestWithParam<LevelCase> {};

TEST_P(SceneryArtTest, HasItsThreeLayersAndKeepsTheFieldsLength) {
    Battle battle(GetParam().level);
    for (const char* tag : {"Background", "Middleground", "Foreground"})
        EXPECT_NE(battle.Layer(tag), nullptr) << "no " << tag;
    EXPECT_FLOAT_EQ(battle.game->LeftFieldEdge(), 0);
    EXPECT_FLOAT_EQ(battle.game->RightFieldEdge(), GetParam().fieldLength) << "a scenery piece moved the field's end";
}

TEST_P(SceneryArtTest, DrawsBehindTheUnits) {
    Battle battle(GetParam().level);
    for (const char* tag : {"Background", "Middleground", "Foreground"}) {
        engine::GameObject* layer = battle.Layer(tag);
        ASSERT_NE(layer, nullptr) << tag;
        for (const auto* renderer : layer->GetComponentsInChildren<engine::RendererComponent>(true))
            EXPECT_LT(renderer->sortingOrder, 0) << tag << "/" << renderer->gameObject().name;
    }
}

// The widest screen a battle is drawn for: 21:9.
constexpr engine::ScreenSize WIDEST_SCREEN{1680, 720};

class SceneryOnScreen : public testing::TestWithParam<std::tuple<LevelCase, engine::ScreenSize>> {};

TEST_P(SceneryOnScreen, LeavesNoGapWhileItScrolls) {
    const LevelCase& level = std::get<0>(GetParam());
    Battle battle(level.level);
    battle.engine.SetScreen(std::get<1>(GetParam()));
    battle.engine.RunFrames(1);
    const float screen = Game::ScreenWidth();
    const float camera = Game::CameraPosition().x;
    ASSERT_NE(battle.Layer("Background"), nullptr);
    const Box sky = Union(Pictures(*battle.Layer("Background")));
    EXPECT_LE(sky.left, camera - screen / 2) << "the background hangs on the camera and must fill its view";
    EXPECT_GE(sky.right, camera + screen / 2);
    // The middle layer travels the difference of its and the field's width: wider than the
    // field it would run backwards, narrower than the view it would leave a gap at an end.
    ASSERT_NE(battle.Layer("Middleground"), nullptr);
    const float middle = Union(Pictures(*battle.Layer("Middleground"))).Width();
    EXPECT_GE(middle, screen);
    EXPECT_LT(middle, level.fieldLength);
}

INSTANTIATE_TEST_SUITE_P(TestLevels, SceneryOnScreen,
                         testing::Combine(testing::ValuesIn(TestLevels()),
                                          testing::Values(engine::ScreenSize{}, WIDEST_SCREEN)),
                         [](const auto& info) {
                             const std::string& level = std::get<0>(info.param).level;
                             const bool widest = std::get<1>(info.param) == WIDEST_SCREEN;
                             return level.substr(level.find('/') + 1) + (widest ? "_Widest" : "_Default");
                         });

TEST_P(SceneryArtTest, EveryPictureStaysSharpAtTheDefaultView) {
    Battle battle(GetParam().level);
    const float scale = engine::VectorRasterizer::BucketScale(DEFAULT_PIXELS_PER_UNIT);
    for (const char* tag : {"Background", "Middleground", "Foreground"}) {
        ASSERT_NE(battle.Layer(tag), nullptr) << tag;
        for (const Box& box : Pictures(*battle.Layer(tag)))
            EXPECT_LE(std::max(box.Width(), box.top - box.bottom) * scale + 2 * engine::VectorRasterizer::PADDING_PIXELS,
                      engine::VectorRasterizer::MAX_TEXTURE_SIZE)
                << tag << ": a picture " << box.Width() << " wide is cached smaller and drawn soft";
    }
}

INSTANTIATE_TEST_SUITE_P(TestLevels, SceneryArtTest, testing::ValuesIn(TestLevels()),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             return info.param.level.substr(info.param.level.find('/') + 1);
                         });

TEST(SceneryArtLevels, EveryTestLevelIsInTheTable) {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    std::set<std::string> listed;
    for (const LevelCase& c : TestLevels()) listed.insert("Levels/" + c.level);
    for (const std::string& path : engine::Resources::List("Levels/Test"))
        EXPECT_TRUE(listed.count(path)) << path << " has no row: give it scenery and say how long its field is";
}

// A sash is not placed by the statue: it must sit just in front of the statue's picture (at
// the statue's height) yet behind a unit standing any nearer.
TEST(SceneryArtLevels, TheSashesSitJustInFrontOfTheStatue) {
    Battle battle("Test/Standard");
    const auto* statue = dynamic_cast<const MainStatue*>(battle.game->friendlyStatue);
    ASSERT_NE(statue, nullptr);
    ASSERT_NE(statue->skeletonAnimation, nullptr);
    const float picture = statue->skeletonAnimation->transform().position().z;
    ASSERT_FALSE(statue->sashSkins.empty());
    for (const MainStatue::SashSkin& sash : statue->sashSkins) {
        const float z = sash.sprite->transform().position().z;
        EXPECT_LT(z, picture) << sash.name;
        EXPECT_GT(z, picture - 0.1f) << sash.name;
    }
}

// ---- the statues -------------------------------------------------------------------------

struct StatueCase {
    std::string resource, skin;
};

void PrintTo(const StatueCase& c, std::ostream* out) { *out << c.resource; }

class StatueArtTest : public testing::TestWithParam<StatueCase> {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        original = TemplateReader::Load(GetParam().resource);
        look = original->GetComponentInChildren<engine::SkeletonAnimation>(true);
        ASSERT_NE(look, nullptr);
    }
    std::shared_ptr<const engine::GameObject> original;
    const engine::SkeletonAnimation* look = nullptr;
};

TEST_P(StatueArtTest, WearsItsSidesLookAndPlaysItsStand) {
    EXPECT_EQ(look->initialSkinName, GetParam().skin);
    EXPECT_EQ(look->animationName, "Statue-Stand");
    EXPECT_TRUE(look->loop);
}

TEST_P(StatueArtTest, HasEveryNameOfTheStatueLook) {
    const std::shared_ptr<const engine::SkeletonData> loaded = DataOf(*look);
    const engine::SkeletonData& data = *loaded;
    for (const char* name : {"Statue-Stand", "Statue-Hit", "Statue-Break"})
        EXPECT_NE(data.FindAnimation(name), nullptr) << name;
    const engine::Animation* fall = data.FindAnimation("Statue-Break");
    ASSERT_NE(fall, nullptr);
    for (const char* event : {"ExplosionParticleEffect", "SwitchGiantWithSkeletonUnit"}) {
        const auto& keys = fall->Events().Events();
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const engine::Event& key) { return key.Name() == event; }))
            << event;
    }
    const std::vector<std::pair<const char*, const char*>> attachments = {
        {"crown", "crown1"}, {"crown", "crown2"}, {"crown", "crown3"}, {"sash", "sash"},
        {"turret", "turret"}, {"root", "Starwdropshadow"}, {"root", "StarEnemy"}};
    for (const auto& [slot, name] : attachments) {
        const int index = data.FindSlot(slot);
        EXPECT_TRUE(index >= 0 && data.FindAttachmentKey(index, name) >= 0) << slot << "/" << name;
    }
    for (const char* skin : {"friendly", "enemy"}) EXPECT_NE(data.FindSkin(skin), nullptr) << skin;
}

TEST_P(StatueArtTest, TheStandLoopsSeamlessly) {
    const std::shared_ptr<const engine::SkeletonData> data = DataOf(*look);
    const engine::Animation* stand = data->FindAnimation(look->animationName);
    ASSERT_NE(stand, nullptr);
    const std::vector<engine::Vec2> start = BonePoints(Posed(*look, look->animationName, 0));
    const std::vector<engine::Vec2> end = BonePoints(Posed(*look, look->animationName, stand->Duration()));
    ASSERT_EQ(start.size(), end.size());
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_NEAR(start[i].x, end[i].x, 1e-3) << "point " << i;
        EXPECT_NEAR(start[i].y, end[i].y, 1e-3) << "point " << i;
    }
}

// The battle hangs the health bar 0.65 over the top of the statue's box; only the thin spear
// and its pennant may reach into it.
TEST_P(StatueArtTest, StandsOnTheGroundUnderItsHealthBar) {
    const auto* box = original->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    const float bar = box->offset().y + box->size().y / 2 + Statue::HEALTH_BAR_LIFT - HEALTH_BAR_HALF_HEIGHT;
    Box carving;
    for (const auto& [slot, drawing] : Drawings(Posed(*look, look->animationName))) {
        if (slot == "shadow") continue;
        EXPECT_GE(drawing.bottom, -0.02f) << slot << " reaches under the ground";
        if (slot != "arm" && slot != "flag") carving.Merge(drawing);
    }
    EXPECT_LE(carving.top, bar) << "the carving reaches into the health bar";
}

INSTANTIATE_TEST_SUITE_P(Sides, StatueArtTest,
                         testing::Values(StatueCase{"Units/Statue", "friendly"}, StatueCase{"Units/EnemyStatue", "enemy"}),
                         [](const testing::TestParamInfo<StatueCase>& info) { return info.param.skin; });

// The crowns and sashes are the player's statue's own pictures, drawn over the carving.
TEST(StatueArt, CrownsSitOnTheHeadAndSashesOnTheFigure) {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    std::shared_ptr<const engine::GameObject> original = TemplateReader::Load("Units/Statue");
    const auto* statue = original->GetComponent<MainStatue>();
    const auto* look = original->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_NE(statue, nullptr);
    ASSERT_NE(look, nullptr);
    Box head, figure;
    for (const auto& [slot, drawing] : Drawings(Posed(*look, look->animationName))) {
        if (slot == "head") head.Merge(drawing);
        if (slot == "figure") figure.Merge(drawing);
    }
    ASSERT_FALSE(head.Empty());
    ASSERT_FALSE(figure.Empty());
    ASSERT_EQ(statue->crowns.size(), 3u);
    for (const engine::GameObject* crown : statue->crowns) {
        const auto* sprite = crown->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << crown->name;
        EXPECT_TRUE(WorldBox(*sprite).Overlaps(head)) << crown->name << " floats off the head";
    }
    for (const MainStatue::SashSkin& sash : statue->sashSkins) {
        const auto* sprite = sash.sprite->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << sash.name;
        EXPECT_TRUE(WorldBox(*sprite).Overlaps(figure)) << sash.name << " is not on the figure";
    }
}

// ---- the wall ----------------------------------------------------------------------------

// Units walk through the gate: a part of the wall inside the walking band would cut through
// them, and a part whose depth is not its height would cover units behind it or hide behind
// units in front.
TEST(WallArt, EveryPartStandsAtItsDepthOutsideTheWalkingBand) {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    std::shared_ptr<const engine::GameObject> wall = TemplateReader::Load("Units/Wall");
    const float middle = (Game::BATTLEFIELD_TOP + Game::BATTLEFIELD_BOTTOM) / 2;
    int parts = 0;
    for (const auto* renderer : wall->GetComponentsInChildren<engine::RendererComponent>(true)) {
        // A skeleton's own holder sits at its part's place.
        const engine::GameObject* part = &renderer->gameObject();
        while (part->parent() && part->parent() != wall.get()) part = part->parent();
        const engine::Vec3 at = part->transform().localPosition;
        EXPECT_NEAR(at.z, at.y, 1e-4) << part->name;
        EXPECT_TRUE(at.y >= Game::BATTLEFIELD_TOP - middle || at.y <= Game::BATTLEFIELD_BOTTOM - middle)
            << part->name << " stands among the units at " << at.y;
        ++parts;
    }
    EXPECT_GE(parts, 2) << "a gate has a back and a front";
}

}  // namespace
