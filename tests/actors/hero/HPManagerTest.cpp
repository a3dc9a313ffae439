/*
 * Builds a row of five hearts from a text description and checks how HPManager brings them in and
 * empties them, by reading the scale, sprite and alpha of single hearts after a wait.
 */
#include "HeroTest.h"
#include "actors/hero/HPManager.h"
#include "engine/widgets/Image.h"

using HPManagerTest = HeroTest;

TEST_F(HPManagerTest, HeartsPopInByTurnsAndEmptyWhenHurt) {
    RunInTheOpen();
    SceneObject& row = Make(R"(
        name: Hearts
        rect: {}
        with:
          HPManager: {hearts: &all [A, B, C, D, E], heartImages: *all, heartTransforms: *all, rectTransform: .,
                      heartFullSprite: icon_heart, heartEmptySprite: icon_lock}
        children:
          - {name: A, with: &heart {RectTransform: {}, Image: {}, CanvasGroup: {}}}
          - {name: B, with: *heart}
          - {name: C, with: *heart}
          - {name: D, with: *heart}
          - {name: E, with: *heart})");
    EXPECT_FALSE(row.Find("E")->IsActive());

    // The hearts must come in even while the game is paused. After half a second B has its full
    // size and D has not begun, which shows the stagger.
    Flow().Pause();
    row.Need<HPManager>().ShowUp();
    Seconds(0.5f);
    EXPECT_EQ(row.Find("B")->LocalScale().x, 1);
    EXPECT_EQ(row.Find("D")->LocalScale().x, 0);

    Flow().UnPause();
    row.Need<HPManager>().OnPlayerHurt(9, 2);
    Seconds(0.6f);
    // B, the second heart, stays full; C, the third, has changed its sprite and faded out.
    EXPECT_EQ(row.Find("B")->Need<Image>().GetSprite().Name(), "icon_heart");
    EXPECT_EQ(row.Find("C")->Need<Image>().GetSprite().Name(), "icon_lock");
    EXPECT_EQ(row.Find("C")->Need<Image>().Alpha(), 0);
}
