/*
 * Tests the name key of animations and the AnimationNames list, which tells whether an animation's
 * name is among its own. The list keeps its last answer, so the tests ask in varied orders, with
 * equal names from separate objects, and change the list between two questions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/AnimationNames.h"
#include "platform/skeleton/Animation.h"

namespace {

// Only the name matters here; the timelines stay empty.
engine::Animation Named(const std::string& name) { return engine::Animation(name, 1, {}, {}, {}, engine::EventTimeline()); }

// Two skeleton datas each hold their own copies of these.
struct TwoSkeletons {
    engine::Animation attack1 = Named("Attack1"), attack2 = Named("Attack2"), run = Named("Run");
    engine::Animation otherAttack1 = Named("Attack1"), otherRun = Named("Run");
};

TEST(AnimationNameKey, IsSharedByEqualNamesAndDiffersBetweenNames) {
    const TwoSkeletons s;
    EXPECT_EQ(s.attack1.NameKey(), s.otherAttack1.NameKey());
    EXPECT_EQ(s.run.NameKey(), s.otherRun.NameKey());
    EXPECT_NE(s.attack1.NameKey(), s.attack2.NameKey());
    EXPECT_NE(s.attack1.NameKey(), s.run.NameKey());
}

// The kept answer must follow the animation asked about, in any order and from either skeleton.
TEST(AnimationNames, AnswersByNameWhateverWasAskedBefore) {
    const TwoSkeletons s;
    const AnimationNames attacks{"Attack1", "Attack2"};
    // Repeats, changes of name and copies from the other skeleton follow one another, so a kept
    // answer must be both reused and replaced.
    const std::vector<std::pair<const engine::Animation*, bool>> asks{
        {&s.attack1, true}, {&s.attack1, true}, {&s.run, false},         {&s.run, false}, {&s.attack2, true},
        {&s.otherRun, false}, {&s.otherAttack1, true}, {&s.attack1, true}, {&s.run, false},
    };
    for (size_t i = 0; i < asks.size(); ++i)
        EXPECT_EQ(attacks.Holds(*asks[i].first), asks[i].second) << "ask " << i << ": " << asks[i].first->Name();
}

TEST(AnimationNames, ForgetsTheKeptAnswerWhenTheListChanges) {
    const TwoSkeletons s;
    AnimationNames runs{"Run"};
    ASSERT_TRUE(runs.Holds(s.run));
    // The kept answer for "Run" is true at this point and would be wrong if it outlived the edit.
    runs.Edit() = {"Walk"};
    EXPECT_FALSE(runs.Holds(s.run));
    ASSERT_FALSE(runs.Holds(s.attack1));
    // The opposite direction: a kept false must turn true.
    runs.Edit().push_back("Attack1");
    EXPECT_TRUE(runs.Holds(s.attack1));
}

TEST(AnimationNames, EmptyListHoldsNothing) {
    const TwoSkeletons s;
    const AnimationNames none;
    EXPECT_FALSE(none.Holds(s.run));
    EXPECT_FALSE(none.Holds(s.attack1));
}

}  // namespace
