// The miner dressed in its generated art (content/skeletons/units/Miner): the template's
// animation and skin names reach the art, the hit box fits the figure, and the real swing
// brings gold home.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "UnitField.h"
#include "battle/Miner.h"
#include "battle/TemplateReader.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/Arrow.h"

namespace {

// Takes the fill of the first shape in the slot's current attachment. The reference points into
// the unit's own art, so it is good only as long as the field that owns the unit.
const engine::Color& FirstFill(const Unit& unit, const char* slot) {
    const engine::Slot* found = unit.skeletonAnimation->skeleton().FindSlot(slot);
    EXPECT_TRUE(found && found->GetAttachment()) << slot;
    return found->GetAttachment()->Shape().primitives.front().fill;
}

TEST(MinerLook, EachTeamDressesItsMinersInItsOwnColours) {
    UnitField field("Test/Skirmish", GAME_CONTENT);
    const Unit& friendly = field.Place(field.Friendly(), UnitType::MINER, {-5, -3});
    const Unit& enemy = field.Place(field.Enemy(), UnitType::MINER, {5, -3});
    EXPECT_EQ(friendly.skeletonAnimation->skeleton().GetSkin().Name(), "friendly");
    EXPECT_EQ(enemy.skeletonAnimation->skeleton().GetSkin().Name(), "enemy");
    for (const char* slot : {"torso", "helm"}) {
        const engine::Color& ours = FirstFill(friendly, slot);
        const engine::Color& theirs = FirstFill(enemy, slot);
        // The colours count as the same only if red, green and blue all match; one differing
        // channel is enough, and alpha is left out.
        EXPECT_FALSE(ours.r == theirs.r && ours.g == theirs.g && ours.b == theirs.b) << slot << " looks the same";
    }
}

// The highest and lowest points the head and cap are drawn at in the setup pose.
struct Span {
    // The limits start inside out, so the first point sets both. If neither head nor cap is drawn
    // they stay that way, and the comparison with the top of the hit box fails.
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
};

// Works on a fresh skeleton in its setup pose, so no running animation moves the head, and
// measures where the shapes end up after their transforms.
Span HeadSpan(const std::shared_ptr<const engine::SkeletonData>& data) {
    engine::Skeleton skeleton(data);
    skeleton.SetToSetupPose();
    Span span;
    skeleton.ForEachVisibleAttachment([&span](const engine::VisibleAttachment& visible) {
        const std::string& slot = visible.slot->Data().name;
        if (slot != "head" && slot != "helm") return;
        for (const engine::VectorPrimitive& shape : visible.attachment->Shape().primitives) {
            std::vector<engine::Vec2> points = shape.points;
            // How far a shape reaches from its centre: the radius for a circle, half the size for
            // a rectangle, and the whole size for the remaining kinds.
            const engine::Vec2 reach = shape.kind == engine::VectorPrimitive::Kind::CIRCLE
                                           ? engine::Vec2{shape.radius, shape.radius}
                                           : shape.kind == engine::VectorPrimitive::Kind::RECT ? shape.size * 0.5f
                                                                                               : shape.size;
            // A shape without a point list is stood for by the four points up, down, right and
            // left of its centre.
            if (points.empty())
                points = {shape.center + engine::Vec2{0, reach.y}, shape.center - engine::Vec2{0, reach.y},
                          shape.center + engine::Vec2{reach.x, 0}, shape.center - engine::Vec2{reach.x, 0}};
            for (engine::Vec2 point : points) {
                // The points are in the attachment's own space, and only the transformed height
                // can be compared with the hit box.
                const float y = visible.transform.Apply(point).y;
                span.bottom = std::min(span.bottom, y);
                span.top = std::max(span.top, y);
            }
        }
    });
    return span;
}

// Arrows hurt what they strike inside the hit box and count the box's top part as the head.
TEST(MinerLook, TheHitBoxCoversTheFigureAndItsTopIsTheHead) {
    UnitKinds::Register();
    engine::Resources::SetRoot(GAME_CONTENT);
    std::shared_ptr<const engine::GameObject> original = TemplateReader::Load("Units/Miner");
    const auto* box = original->GetComponentInChildren<engine::BoxCollider2D>(true);
    ASSERT_NE(box, nullptr);
    auto* skeleton = original->GetComponentInChildren<engine::SkeletonAnimation>(true);
    const Span head = HeadSpan(skeleton->skeletonData());
    // The offset is the middle of the box, so its top lies half the height above that. The head is
    // the top HEAD_FRACTION of the full height, measured down from there.
    const float top = box->offset().y + box->size().y / 2;
    const float headLine = top - Arrow::HEAD_FRACTION * box->size().y;
    EXPECT_GE(top, head.top - 0.05f) << "an arrow at the cap flies over the box";
    EXPECT_LE(top, head.top + 0.2f) << "an arrow over the cap still hits";
    EXPECT_LE(headLine, head.bottom) << "a blow to the chin is no head shot";
}

TEST(MinerLook, TheRealSwingBringsGoldHome) {
    UnitField field("Test/Standard", GAME_CONTENT);
    // Forty seconds leave time for walking, digging and the way back; goldMined is read from the
    // team, so the whole trip has to work with the real animations.
    field.RunSeconds(40);
    EXPECT_GE(field.Friendly().goldMined, 100) << "at least one full bag came home";
}

}  // namespace
