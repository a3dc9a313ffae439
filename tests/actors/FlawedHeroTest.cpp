/*
 * Runs the game on content with gaps in it, and checks that each gap is reported while play goes
 * on, or that the hero's data comes out right all the same.
 */
#include "actors/hero/HeroTest.h"
#include "actors/skills/PowerBarController.h"
#include "core/events/MsgType.h"
#include "core/rules/Heroes.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TouchButton.h"

namespace {

/// Heroes of tests/fixtures/flawed, whose data lacks what a run needs.
class FlawedHeroTest : public HeroTest {
protected:
    FlawedHeroTest() {
        // The folders must be set before Restart, which starts the game again with them.
        options.application.contentFolders = ContentWith("flawed");
        Restart();
    }
};

TEST_F(FlawedHeroTest, AHeroWithoutLifeIsReportedAndRunsOnTheMetersOwn) {
    // Announced ahead of the run, since the error comes up while the run is set up.
    ExpectError("hero 1 has no Life attribute");
    RunInTheOpen();
    EXPECT_EQ(Energy().total, 1000);
    Energy().SetDecreaseMod(1);
    Seconds(1);
    EXPECT_LT(Energy().Curr(), Energy().total);
    EXPECT_TRUE(Flow().IsGameStarted());
}

TEST_F(FlawedHeroTest, AHeroThatTheSkillBarHasNoIconForIsReportedAndTheBarStillFills) {
    ExpectError("the skill bar has no icon for hero 9");
    Data().level = 30;
    MyDebug::UnlockCharacter(9);
    Data().currCharacterID = 9;
    RunInTheOpen();
    MsgType::PowerFull.Broadcast();
    EXPECT_TRUE(UIManager::Instance().powerbar->button->IsEnabled());
}

TEST_F(FlawedHeroTest, AHeroIsWonWithTheFirstThreeAttributeSlotsOfItsRowBarAnEmptyOne) {
    // Three slots give two entries, as the empty one adds none. Each pair is an attribute and its
    // starting level.
    EXPECT_THAT(CharacterData(10).attrLevelDict, testing::ElementsAre(testing::Pair(3, 0), testing::Pair(6, 2)));
}

}  // namespace
