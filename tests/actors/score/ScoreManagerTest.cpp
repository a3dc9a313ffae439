/*
 * Follows points and coins from the call that adds them to the text on the counters. Scores are
 * raised by the hero's percentage when added, are announced as a total and reach the label either
 * at once or after a flight. The stored number and the shown text are therefore checked
 * separately, with waits between them where a label is under way.
 */
#include "actors/score/CoinManager.h"
#include "actors/score/FloatImage.h"
#include "actors/score/FloatText.h"
#include "actors/score/ScoreManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Costumes.h"
#include "core/rules/Ids.h"
#include "core/tables/Res.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "support/TileTest.h"

class Scores : public TileTest {
protected:
    static std::string Shown(const Behaviour& counter) { return counter.Object().GetInChildren<Label>()->Text(); }
};

TEST_F(Scores, TheBonusAppliesOnceEvenAcrossARestore) {
    // One of each part of the sets is owned before the run starts, so that the hero enters it with
    // their bonuses.
    for (int set = 1; set < MyDebug::GetAvatarSetNum(1); ++set)
        for (const int part : {1, 2, 3}) MyDebug::AddCostumeCount(MyDebug::GetAvatarID(1, set, part), 1);
    RunOnEmptyGround();
    const int bonus = TheHero().ScoreBonus();
    ASSERT_GT(bonus, 0) << "one of the sets should raise scores";
    ScoreManager& scores = ScoreManager::Instance();
    int heard = 0;  // The score missions count by this.
    TheWorld().Create("Ear").Add<Behaviour>().Listen(MsgType::Score, [&heard](int score) { heard = score; });
    scores.AddScore(1000, true);
    // The bonus is a percentage: 1000 * bonus / 100 is 10 * bonus, so 20 would give 1200.
    EXPECT_EQ(scores.Score(), 1000 + 10 * bonus);
    EXPECT_EQ(heard, scores.Score());
    scores.RestoreScore(1234);
    EXPECT_EQ(scores.Score(), 1234);
    EXPECT_EQ(Shown(scores), "1,234");
}

TEST_F(Scores, AHalfPointOfBonusGoesToTheEvenScore) {
    const ResCharacter& hero = *Res::Instance().resCharacterData->Get(1);
    // The table hands out const rows, hence the cast. It replaces the last attribute in place, so
    // the row must have at least one.
    const_cast<ResCharacter&>(hero).attrs.back() = {static_cast<int>(EHeroAttr::ScoreBonus), 50};
    RunOnEmptyGround();
    ASSERT_EQ(TheHero().ScoreBonus(), 50);
    ScoreManager& scores = ScoreManager::Instance();
    // At 50 percent, odd points end in a half: 1 gives 1.5 and becomes 2, 3 gives 4.5 and becomes
    // 4, 7 gives 10.5 and becomes 10.
    for (const auto& [add, gets] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 6}, {5, 8}, {6, 9}, {7, 10}, {8, 12}}) {
        scores.ResetScore();
        scores.AddScore(add, true);
        EXPECT_EQ(scores.Score(), gets) << add;
    }
}

TEST_F(Scores, QuickPointsFlyToTheCounterOnOneLabel) {
    RunOnEmptyGround();
    ScoreManager& scores = ScoreManager::Instance();
    for (const int points : {10, 20, 30}) {
        scores.AddScore(points, false);
        Seconds(0.1f);
    }
    EXPECT_EQ(Out("FloatUI", "FloatScore"), 1);
    Seconds(0.55f);
    // The last points were added 0.65 seconds ago and are still flying, so the counter lags behind
    // the stored score.
    EXPECT_EQ(Shown(scores), "0");
    Seconds(0.2f);
    // Compared with the stored score rather than 60, since a bonus may have raised it.
    EXPECT_EQ(Shown(scores), std::to_string(scores.Score()));
    EXPECT_EQ(Out("FloatUI", "FloatScore"), 0);
}

TEST_F(Scores, TheCoinCounterFollowsTheHeroAndFitsItsNumber) {
    RunOnEmptyGround();
    const CoinManager& counter = CoinManager::Instance();
    for (const auto& [coins, shown] : {std::pair{5, "5"}, {1275, "1,275"}}) {
        TheHero().SetCoins(coins);
        Frames();
        EXPECT_EQ(counter.Coins(), coins);
        EXPECT_EQ(Shown(counter), shown);
        EXPECT_FLOAT_EQ(counter.rectTransform->Width(), counter.Object().GetInChildren<Label>()->PreferredWidth() + 17);
    }
}

TEST_F(Scores, FloatingTextsAndPicturesEndByThemselves) {
    RunOnEmptyGround();
    FloatText::Instance().AddScore(99, TheHero().Position());
    FloatImage::Instance().AddUp(TheHero().Position());
    EXPECT_EQ(Find("FloatingText/Label").Need<Label>().Text(), "+99");
    Seconds(0.6f);
    EXPECT_EQ(Out("FloatUI", "FloatingText") + Out("FloatUI", "FloatingImageUp"), 0);
}
