/*
 * Follows the loader from the first scene to wherever the save sends the player, and checks its
 * bar, its tip and its pause. Arrive carries the game on to the next scene, so each call is one
 * hop.
 */
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "screens/loading/UILoading.h"
#include "support/RunScreensTest.h"

namespace {

class Loading : public RunScreensTest {};

TEST_F(Loading, ANewPlayerGoesToTheComicWithoutATipAndAnOldOneGoesHome) {
    LoadScene(MyDebug::FirstSceneIndex);
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::BeforeComicSceneIndex);
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::ComicSceneIndex);
    EXPECT_EQ(Data().tipCount, 0);

    // The restart keeps the save, so the finished tutorial now leads straight home and the second
    // entry is counted on top of the first.
    Data().tutFinished = 1;
    Restart();
    LoadScene(MyDebug::FirstSceneIndex);
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::HomeSceneIndex);
    EXPECT_EQ(Data().entercount, 2);
}

TEST_F(Loading, TheStartUpLoaderLeadsHomeAsSoonAsItsFadeAndAFullBarAllow) {
    Data().tutFinished = 1;
    Restart();
    LoadScene(MyDebug::FirstSceneIndex);
    Seconds(0.7f);
    EXPECT_EQ(TheScenes().Current(), MyDebug::HomeSceneIndex);
}

TEST_F(Loading, APausedLoaderWaitsAndItsTipIsStillThereOnArrival) {
    Data().lang = LanguageIndex::traditionalChinese;
    StartLevel(3);
    UILoading& loader = *UI().loading;
    loader.paused = true;
    loader.Object().SetActive(true);
    Seconds(2);
    EXPECT_EQ(loader.progress->FillAmount(), 0);

    loader.paused = false;
    // The bar fills at about three per second: 0.25 s gives 0.75. Any progress made during the
    // pause would show up here as a fuller bar.
    Seconds(0.25f);
    EXPECT_NEAR(loader.progress->FillAmount(), 0.75f, 0.01f);
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::NormalSceneIndex);
    EXPECT_EQ(TextOf("ArrivalCover/Tip"), MyDebug::Text("tip0"));
    EXPECT_EQ(Element("ArrivalCover/Picture").Need<Image>().GetSprite(), Res::Instance().GetSprite("screen_cn"));
    Seconds(1);
    EXPECT_FALSE(Shows("ArrivalCover"));
}

}  // namespace
