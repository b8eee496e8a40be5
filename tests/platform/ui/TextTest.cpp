/*
 * Checks that a Text component keeps its shown string in step with the current language. The
 * fixture loads test content, resets the process-wide Localization state and starts in English; a
 * test then gives a Text a term, switches to French and reads the string back. Because
 * Localization is static, it is reset again afterwards, so a language chosen in one test does not
 * reach the next.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

class TextTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UseFixtureContent();
        Localization::Reset();
        ASSERT_TRUE(Localization::SetLanguage("en"));
    }
    void TearDown() override { Localization::Reset(); }

    Text& MakeText(const std::string& name) {
        return Element(root(), name, {0, 0, 200, 50}).gameObject().AddComponent<Text>();
    }
};

TEST_F(TextTest, ATermIsTranslatedAgainWhenTheLanguageChanges) {
    Text& play = MakeText("Play");
    play.SetTerm("Menu/Play");
    Text& gems = MakeText("Gems");
    // The argument has to be kept with the term: after the switch to French the test expects 12
    // gemmes without a second SetTerm.
    gems.SetTerm("Shop/Gems", {"count", "12"});
    EXPECT_EQ(play.text(), "Play");
    EXPECT_EQ(gems.text(), "12 gems");
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_EQ(play.text(), "Jouer");
    EXPECT_EQ(gems.text(), "12 gemmes");
}

TEST_F(TextTest, AHiddenTextCatchesUpWhenShown) {
    Text& play = MakeText("Play");
    play.SetTerm("Menu/Play");
    play.gameObject().SetActive(false);
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    play.gameObject().SetActive(true);
    EXPECT_EQ(play.text(), "Jouer");
}

TEST_F(TextTest, APlainStringDropsTheTerm) {
    Text& label = MakeText("Label");
    label.SetTerm("Menu/Play");
    label.SetText("42");
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_EQ(label.text(), "42");
    EXPECT_EQ(label.term(), "");
}

TEST_F(TextTest, CopiesFollowTheLanguageOnTheirOwn) {
    Text& original = MakeText("Play");
    original.SetTerm("Menu/Play");
    GameObject& copy = engine.world().Instantiate(original.gameObject(), &root());
    ASSERT_NE(copy.GetComponent<Text>(), nullptr);
    engine.world().Destroy(copy);
    // The destroyed copy gets a frame to go away before the language changes, so the check below
    // sees what its removal did to the original.
    engine.RunFrames(1);
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_EQ(original.text(), "Jouer") << "destroying the copy left the original subscribed";
    GameObject& second = engine.world().Instantiate(original.gameObject(), &root());
    ASSERT_TRUE(Localization::SetLanguage("en"));
    EXPECT_EQ(second.GetComponent<Text>()->text(), "Play");
}

}  // namespace
}  // namespace engine
