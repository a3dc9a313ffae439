/*
 * Ends runs with a prepared save and checks the screen that follows: which ways on it offers, what
 * they cost, which messages and records it shows, and the rules behind suggestions, the rating
 * request and the backup advertisement. The save must be set before StartLevel and the score
 * before EndRun wherever the end screen is to reflect them. The rule functions are called directly
 * and read the save as it stands, so their tests change it step by step and the order of those
 * steps matters.
 */
#include "actors/score/ScoreManager.h"
#include "core/analytics/LogManager.h"
#include "core/rules/Levels.h"
#include "core/rules/Tuning.h"
#include "core/text/Text.h"
#include "core/text/Translations.h"
#include "engine/audio/Mixer.h"
#include "screens/end/Suggestions.h"
#include "support/RunScreensTest.h"
#include "ui/toasts/UIMsgText.h"
#include "ui/widgets/TouchButton.h"

namespace {

class EndScreens : public RunScreensTest {
protected:
    /// The buttons of the last screen, with a disabled Next in brackets.
    static std::string Buttons() {
        std::string names;
        for (const SceneObject* button : Element("UIEndRetry/Buttons").Children()) {
            if (!button->IsActive()) continue;
            names += button->Need<TouchButton>().IsButtonDisabled() ? "(" + button->name + ")" : button->name;
        }
        return names;
    }
    /// A fresh save with these stars on the level, and a run of it ended.
    void EndLevel(int level, int stars) {
        // Comes first so that stars from the previous row of a table cannot open a level in this
        // one.
        StartAfresh();
        SetStars(level, stars);
        StartLevel(level);
        EndRun();
    }
    static bool Toasted(const std::string& text) {
        // Hidden toasts are still found in the world, so a toast has to be active as well as carry
        // exactly this text.
        return std::ranges::any_of(TheWorld().FindAll<UIMsgText>(), [&](const UIMsgText* toast) {
            return toast->Object().IsActive() && toast->msgText->Text() == text;
        });
    }
};

TEST_F(EndScreens, TheWaysOnDependOnTheLevelAndItsStars) {
    // One star is enough to enable Next, except at the end of a chapter, where level 10 shows a
    // lock while stars are short, and on level 40, which has no next level to go to even with
    // three stars.
    const struct {
        int level, stars;
        std::string_view buttons;
    } cases[] = {
        {1, 1, "Home"},
        {1, 0, "HomeRetry(Next)"},
        {3, 0, "HomeRetry(Next)"},
        {3, 1, "HomeRetryNext"},
        {10, 1, "HomeRetryLock"},
        {40, 3, "HomeRetry(Next)"},
        {MyDebug::endlessLevelNumber, 0, "HomeNext"},
    };
    for (const auto& [level, stars, buttons] : cases) {
        EndLevel(level, stars);
        EXPECT_EQ(Buttons(), buttons) << "level " << level;
    }

    // Exactly the stars that the next chapter asks for open it.
    const int threshold = MyDebug::GetLevelConfig(11)->starThreshold;
    StartAfresh();
    SetStars(10, 1);
    // Fills the levels from the first one up and asks for the sum again each time. The last level
    // gets only what is missing: with 2 stars to go it receives 2 rather than the maximum, so the
    // total lands on the threshold and not above it.
    for (int level = 1; MyDebug::GetStarNum() < threshold; ++level)
        SetStars(level, std::min(MyDebug::maxStar, threshold - MyDebug::GetStarNum()));
    StartLevel(10);
    EndRun();
    EXPECT_EQ(Buttons(), "HomeRetryNext");
}

TEST_F(EndScreens, TheEndlessStageIsNamedInEnglishInEveryLanguage) {
    Data().lang = LanguageIndex::simplifiedChinese;
    StartLevel(MyDebug::endlessLevelNumber);
    EndRun();
    EXPECT_EQ(TextOf("Stage/Label"), MyDebug::Text("endless", ELanguage::English));
    // Shows that the current language has a different word, so the line above could not pass by
    // the two texts being equal.
    EXPECT_NE(TextOf("Stage/Label"), MyDebug::Text("endless"));
}

TEST_F(EndScreens, OnlyTheFirstTapOnAWayOutCounts) {
    SetStars(3, 1);
    StartLevel(3);
    EndRun();
    UI().OnNext();
    // A second Next, a retry and a way home all come while the first tap is being carried out. Any
    // of them getting through would change the level reached, the scene or the stamina paid.
    UI().OnNext();
    EXPECT_FALSE(UI().OnRetryRelease());
    UI().OnHome();
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::NormalSceneIndex);
    // The index counts from 0, so 3 is level 4, the one after the level just played.
    EXPECT_EQ(Flow().levelIndex, 3);
    EXPECT_EQ(Data().staminaused, 1);
}

TEST_F(EndScreens, ADisabledNextCostsNothingAndTheEndlessLevelRepeatsAtItsOwnPrice) {
    StartLevel(3);
    EndRun();
    UI().OnNext();
    EXPECT_FALSE(Shows("Loader"));
    // Still 0, so what is used after the endless replay below is the price of that replay alone.
    EXPECT_EQ(Data().staminaused, 0);

    StartLevel(MyDebug::endlessLevelNumber);
    EndRun();
    UI().OnNext();
    Arrive();
    EXPECT_TRUE(MyDebug::IsEndlessLevel());
    EXPECT_EQ(Data().staminaused, MyDebug::Hardcode("endlessstamina"));
}

TEST_F(EndScreens, ADisabledNextSaysWhetherTheNextLevelIsThere) {
    const struct {
        int level, stars;
        std::string_view message;
        int buzzes;
    } cases[] = {{3, 0, "msg_cannotnext", 1}, {40, 3, "msg_stageunavailable", 0}};
    for (const auto& [level, stars, message, buzzes] : cases) {
        EndLevel(level, stars);
        // The mixer's count runs on through both rows, so only the difference from here tells
        // whether this tap buzzed.
        const int heard = App().Use<Mixer>().TimesStarted("buzz");
        UI().OnNext();
        EXPECT_TRUE(Toasted(MyDebug::Text(message))) << level;
        EXPECT_EQ(App().Use<Mixer>().TimesStarted("buzz") - heard, buzzes) << level;
    }
}

TEST_F(EndScreens, AReplayWithoutStaminaOpensTheStaminaPanel) {
    // All the stamina is used up, so the retry is refused: it returns false, and the end screen
    // stays open with the panel.
    Data().staminaused = MyDebug::Hardcode("staminatotal");
    StartLevel(3);
    EndRun();
    EXPECT_FALSE(UI().OnRetryRelease());
    EXPECT_TRUE(Shows("UIStamina"));
    EXPECT_TRUE(Shows("UIEndRetry"));
    EXPECT_FALSE(Shows("Loader"));
}

TEST_F(EndScreens, AnEarlierBestIsNamedOrBeaten) {
    // The run scores 1234. A record of 0 means there is no earlier best, so nothing is shown; 500
    // is beaten and gets the mark; 12,000 stands and is named. The record is written anew for each
    // row, before the level starts.
    const struct {
        int record;
        std::string_view text;
        bool isMarked;
    } cases[] = {{0, "", false}, {500, "", true}, {12'000, "BEST 12,000", false}};
    for (const auto& [record, text, isMarked] : cases) {
        (*Data().levelDict)[3].record = record;
        StartLevel(3);
        ScoreManager::Instance().RestoreScore(1234);
        EndRun();
        EXPECT_EQ(TextOf("Figures/Score"), "1,234");
        EXPECT_EQ(TextOf("Figures/Best"), text);
        EXPECT_EQ(Shows("BestMark"), isMarked) << record;
    }
}

TEST_F(EndScreens, TheMostUsefulSuggestionWins) {
    using enum Suggestion;
    StartLevel(3);
    EXPECT_EQ(ChooseSuggestion(500, 100), None);

    Data().level = 4;
    // The limit is inclusive: 129 suggests nothing, 130 is enough.
    EXPECT_EQ(ChooseSuggestion(129, 0), None);
    EXPECT_EQ(ChooseSuggestion(130, 0), DoubleCoins);
    Data().coin = 5000;
    EXPECT_EQ(ChooseSuggestion(130, 0), Chest);
    // Up to level 5 the chest is named every time.
    Data().level = 5;
    // Repeated because a single call could not tell a certain choice from one that is only likely.
    for (int run = 0; run < 20; ++run) EXPECT_EQ(ChooseSuggestion(130, 0), Chest);
    Data().level = 4;
    Data().giftcount = 1;
    // Coins for a chest are still in hand here, so the gift wins over the chest. With 10 as the
    // second number, doubling wins over both, until the level allows upgrades.
    EXPECT_EQ(ChooseSuggestion(130, 0), Gift);
    EXPECT_EQ(ChooseSuggestion(130, 10), DoubleCoins);
    Data().level = MyDebug::Hardcode("abilityminlevel");
    EXPECT_EQ(ChooseSuggestion(130, 10), Upgrade);
}

TEST_F(EndScreens, TheRatingIsAskedForAfterAThirdStarThatPaysOnFiveLevels) {
    StartLevel(3);
    // The first five rows are the levels that ask. Level 14 appears again without mission coins,
    // and level 15 with them, to show that both conditions are needed.
    const struct {
        int level, missionCoins;
        bool isDue;
    } cases[] = {{8, 10, true},  {14, 10, true}, {18, 10, true}, {33, 10, true},
                 {40, 10, true}, {14, 0, false}, {15, 10, false}};
    for (const auto& [level, missionCoins, isDue] : cases) {
        SetStars(level, MyDebug::maxStar);
        Flow().levelIndex = level - 1;
        EXPECT_EQ(IsRatingDue(missionCoins), isDue) << "level " << level;
    }
    Data().rated = 1;
    EXPECT_FALSE(IsRatingDue(10));
}

TEST_F(EndScreens, TheBackupOfferIsForThoseWhoTakeItAndGivesUpInTheEnd) {
    Data().level = 4;
    StartLevel(3);
    EXPECT_FALSE(OffersBackupAdvertisement(201));
    // Reaching the threshold is enough to count as someone who takes the offer. The amount must
    // also be above 200, and the number of times shown must be below its own threshold.
    Data().doubleCount = MyDebug::Hardcode("doublecountthreshold");
    EXPECT_TRUE(OffersBackupAdvertisement(201));
    EXPECT_FALSE(OffersBackupAdvertisement(200));
    Data().showdoubleCount = MyDebug::Hardcode("showdoublecountthreshold");
    EXPECT_FALSE(OffersBackupAdvertisement(201));
}

TEST(SteppedCount, IsExactOnlyUpToTwenty) {
    // Up to 20 the count is kept; above that it goes up to the next ten, so 21 becomes 30 and 57
    // becomes 60, while 100 stays. Anything over 100 is reported as 110.
    for (const auto& [count, reported] : {std::pair{20, 20}, {21, 30}, {57, 60}, {100, 100}, {101, 110}, {999, 110}})
        EXPECT_EQ(SteppedCount(count), reported);
}

}  // namespace
