/*
 * Plays through the home scene as a player would, from the level map, stamina window and gift
 * button to the coin bar, update notice and code field. Nearly every test first writes save data,
 * stars or tuned values, then loads the scene through GoHome or OpenMap, and finally calls a
 * screen's tap handlers and reads labels, sprites or saved numbers. That order matters wherever a
 * screen takes its state from the save as it opens. Time is simulated: Frames and Seconds step the
 * game, and labels and cards need such steps before they are read. The code tests also talk to a
 * loopback server, so they mix simulated time with real waiting.
 */
#include <filesystem>
#include <thread>

#include "core/events/MsgType.h"
#include "core/rules/Dates.h"
#include "core/rules/Economy.h"
#include "core/rules/Ids.h"
#include "core/rules/Levels.h"
#include "core/text/Text.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "missions/model/MissionManager.h"
#include "screens/home/UIGift.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UIEntry.h"
#include "screens/levels/UIEntryItem.h"
#include "screens/levels/UIStamina.h"
#include "screens/options/Redeem.h"
#include "screens/options/UIOption.h"
#include "screens/player/UIPlayer.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "support/LoopbackServer.h"
#include "support/RunScreensTest.h"
#include "ui/panels/UILoading.h"
#include "ui/widgets/ScrollPointer.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// GoHome is the common entry, and OpenMap builds on it. Both leave time for the screen to settle,
// so a test may read it straight after.
class HomeScene : public RunScreensTest {
protected:
    void GoHome() {
        Data().tutFinished = 1;
        LoadScene(MyDebug::HomeSceneIndex);
        Seconds(1);
    }
    // Stars are given before the scene loads because the map picks its opening position and its
    // marks from them. OpenMap(5, 3) gives levels 1 to 5 three stars each, 15 in all, and leaves
    // level 6 as the next one. With levelsWon at 0 the loop does nothing and the map opens for a
    // player without a win.
    void OpenMap(int levelsWon, int starsEach) {
        for (int level = 1; level <= levelsWon; ++level) SetStars(level, starsEach);
        GoHome();
        UIHome::Instance()->OnTapStart();
        Frames(5);
    }
    // Levels count from 1 and the list from 0, so level 6 is entry 5. A level outside the list
    // makes at() throw, which fails the test instead of tapping something else.
    static void TapLevel(int level) { UIEntry::Instance()->EntryItems().at(level - 1)->OnTap(); }
};

// The tap on level 6 costs one stamina and sets levelIndex to 5. Were the later taps obeyed while
// the map is already leaving, the count would pass 1, or levelIndex would move to 1 for level 2 or
// to the endless level.
TEST_F(HomeScene, OnlyTheFirstTapOnTheMapIsPaidFor) {
    OpenMap(5, 3);
    TapLevel(6);
    TapLevel(2);
    UIEntry::Instance()->OnEndless();
    EXPECT_EQ(Data().staminaused.Get(), 1);
    EXPECT_EQ(Flow().levelIndex, 5);
}

// Ten levels with one star each make 10 stars, too few for level 11, although level 10 is won.
// Raising level 1 from one star to three makes 12, and the same tap then starts the loader.
// IsLeaving is the sign that a level was accepted.
TEST_F(HomeScene, AChaptersFirstLevelWaitsForItsStars) {
    OpenMap(10, 1);
    EXPECT_EQ(TextOf("Chapter/Label"), "Railway Canyon");
    TapLevel(11);
    EXPECT_FALSE(UI().loading->IsLeaving());
    SetStars(1, 3);
    TapLevel(11);
    EXPECT_TRUE(UI().loading->IsLeaving());
}

// The price is tuned after the map has opened, so it has to be read at the tap. At 1000 the tap
// brings up the stamina window instead of the level. At 3 it goes through, and a total of exactly
// 3 also proves that the refused tap took nothing.
TEST_F(HomeScene, AFinishedStoryOpensScrolledOntoItsLastChapterRatherThanRunningBackAndEndlessHasItsOwnPrice) {
    OpenMap(40, 1);
    EXPECT_EQ(TextOf("Chapter/Label"), "Robot Foundry");
    Tune("endlessstamina", 1000);
    UIEntry::Instance()->OnEndless();
    EXPECT_TRUE(Shows("UIStamina"));
    Tune("endlessstamina", 3);
    UIEntry::Instance()->OnEndless();
    EXPECT_EQ(Data().staminaused.Get(), 3);
    EXPECT_TRUE(MyDebug::IsEndlessLevel());
}

TEST_F(HomeScene, TheChapterChangesOnlyBeyondItsBoundaryAndAnArrowLeadsJustInsideTheOneBefore) {
    OpenMap(0, 0);
    ScrollView& map = *Element("UIEntry/Map").Need<ScrollPointer>().scrollView;
    // Stopping the map first keeps leftover scrolling from carrying it off the position just set.
    // The four frames then let the chapter label follow.
    const auto chapterAt = [&](float position) {
        map.StopMovement();
        map.SetNormalizedPosition(position);
        Frames(4);
        return TextOf("Chapter/Label");
    };
    // Position 0.5 is the boundary itself and still belongs to the chapter before it; 0.52 is the
    // first one tried beyond it. Coming back to 0.5 must give the earlier chapter again, so the
    // answer depends on the position and not on the direction of travel.
    EXPECT_EQ(chapterAt(0.5f), "Railway Canyon");
    EXPECT_EQ(chapterAt(0.52f), "Firefly Marsh");
    EXPECT_EQ(chapterAt(0.5f), "Railway Canyon");
    chapterAt(0.52f);
    // The steps build on each other: the first tap leaves from 0.52 and stops at 0.28, and the
    // second leaves from there and stops at 0.0, the start of the map. Swapping the pairs would
    // break the test.
    for (const auto& [position, chapter] : {std::pair{0.28f, "Railway Canyon"}, {0.0f, "Sunny Farm"}}) {
        UIEntry::Instance()->OnLeft();
        Frames(2);
        EXPECT_NEAR(map.NormalizedPosition(), position, 0.001f);
        EXPECT_EQ(TextOf("Chapter/Label"), chapter);
    }
    // The last chapter has none after it, so the right arrow must leave both the position and the
    // label alone.
    EXPECT_EQ(chapterAt(0.9f), "Robot Foundry");
    UIEntry::Instance()->OnRight();
    Frames(2);
    EXPECT_NEAR(map.NormalizedPosition(), 0.9f, 0.001f);
    EXPECT_EQ(TextOf("Chapter/Label"), "Robot Foundry");
}

// Five won levels give the three states side by side: level 5 is won, level 6 is next and level 7
// is locked.
TEST_F(HomeScene, TheMapShowsAWonLevelsStarsAndMarksTheNextLevelAndTheLockedOnes) {
    OpenMap(5, 2);
    // The map opens scrolled onto the next level.
    const float share = 5.0f / static_cast<float>(Res::Instance().levelConfigs->size() - 1);
    // The share is the next level's index over the last index, stretched from -0.07 to 1.09. For
    // example, a table of 41 levels would give 5 / 40 = 0.125, and so -0.07 + 0.125 * 1.16 =
    // 0.075.
    EXPECT_NEAR(Element("UIEntry/Map").Need<ScrollPointer>().scrollView->NormalizedPosition(),
                std::lerp(-0.07f, 1.09f, share), 0.001f);
    const auto part = [](int level, std::string_view path) -> Image& {
        return UIEntry::Instance()->EntryItems().at(level - 1)->Object().Find(path)->Need<Image>();
    };
    // An empty mark stands for the level where the hero is, whose mark is expected to be nearly
    // transparent. Its sprite name is then not checked.
    struct Case {
        int level;
        std::string mark;
        int stars;
    };
    for (const Case& entry : {Case{5, "trophy2", 2}, {6, "", 0}, {7, "entrylock", 0}}) {
        // Stars fill from the left: with two won, Star1 and Star2 are active and Star3 is not.
        // Levels 6 and 7 expect 0, so all three of theirs must be inactive.
        for (int star = 1; star <= 3; ++star) {
            EXPECT_EQ(part(entry.level, fmt::format("Island/Stars/Star{}", star)).GetSprite().Name(),
                      star <= entry.stars ? "levelstar_active" : "levelstar_inactive")
                << entry.level << " " << star;
        }
        Image& mark = part(entry.level, "Island/Mark");
        // Where the hero stands, the mark is all but invisible.
        EXPECT_EQ(mark.GetColor().a < 0.1f, entry.mark.empty()) << entry.level;
        if (!entry.mark.empty()) {
            EXPECT_EQ(mark.GetSprite().Name(), entry.mark);
        }
    }
}

// One star per level turns the number of levels won into the number of stars, so the two passes
// stand one star below the threshold and right on it. Both passes use the same save: the first
// must spend nothing, or the second would not end on exactly 2.
TEST_F(HomeScene, TheEndlessLevelOpensAtExactlyItsThreshold) {
    const int threshold = Res::Instance().endlessConfig->starThreshold;
    Tune("endlessstamina", 2);
    for (const auto& [stars, isOpen] : {std::pair{threshold - 1, false}, {threshold, true}}) {
        OpenMap(stars, 1);
        EXPECT_EQ(Shows("EndlessButton/Condition"), !isOpen) << stars;
        UIEntry::Instance()->OnEndless();
        EXPECT_EQ(Data().staminaused.Get(), isOpen ? 2 : 0) << stars;
    }
}

// The first three cases pin down the free refill: level 4 without an earlier refill gets it, while
// level 5, or one refill already taken, does not. The last two set switchad to 0, which removes
// the advertisement in the China build but not in the Google Play one. Where the refill is free,
// no advertisement is offered beside it.
TEST_F(HomeScene, TheFreeRefillIsOnlyForANewPlayerAndTheChinaBuildCanWithholdTheAdvertisement) {
    struct Case {
        GamePlatform store;
        int level;
        int refills;
        int switchad;
        bool isFree;
        bool hasAd;
    };
    for (const Case& offer : {Case{GamePlatform::Unset, 4, 0, 1, true, false},
                              {GamePlatform::Unset, 5, 0, 1, false, true},
                              {GamePlatform::Unset, 4, 1, 1, false, true},
                              {GamePlatform::AndroidChina, 5, 0, 0, false, false},
                              {GamePlatform::GooglePlay, 5, 0, 0, false, true}}) {
        // The store is chosen before the fresh start, so the new game runs as that build. Level,
        // refills and the switch follow, since a fresh start must not wipe them, and the scene is
        // loaded last.
        options.store = offer.store;
        StartAfresh();
        *Data().guideFinishedList = {0, 1};
        Data().level = offer.level;
        Data().staminabonus = offer.refills;
        Tune("switchad", offer.switchad);
        GoHome();
        UIStamina::Instance()->Show();
        Frames(5);
        const std::string shown = fmt::format("{} {} {}", offer.level, offer.refills, offer.switchad);
        EXPECT_EQ(Shows("UIStamina/Window/Offers/Free"), offer.isFree) << shown;
        // Paying with coins is the exact opposite of the free refill, so one of the two shows in
        // each case.
        EXPECT_EQ(Shows("UIStamina/Window/Offers/PayCoins"), !offer.isFree) << shown;
        EXPECT_EQ(Shows("UIStamina/Window/Offers/Watch"), offer.hasAd) << shown;
    }
}

// One star on level 1 makes level 2 the next. The endless index and its missions are then put in
// place by hand, as a visit to the endless level would leave them. Opening the level screen has to
// replace both, or the player would read the missions of another level.
TEST_F(HomeScene, TheMissionScreenShowsTheNextLevelsMissionsThoughTheMapLeftTheEndlessOnes) {
    SetStars(1, 1);
    GoHome();
    Flow().levelIndex = MyDebug::endlessLevelIndex;
    MissionManager::Instance().CheckEndlessMissions();
    UIHome::Instance()->OnTapLevel();
    Frames(5);
    // levelIndex counts from 0, so 1 is level 2, while GetLevelMissionID takes the level counted
    // from 1. That is why the same level appears as 1 here and as 2 below.
    EXPECT_EQ(Flow().levelIndex, 1);
    std::vector<int> shown;
    for (const MissionData& mission : MissionManager::Instance().missionDataList) shown.push_back(mission.Id());
    EXPECT_THAT(shown, testing::ElementsAre(MyDebug::GetLevelMissionID(2, 1), MyDebug::GetLevelMissionID(2, 2),
                                            MyDebug::GetLevelMissionID(2, 3)));
}

// The pages run from 0 to 2, so -1 must end as 0 and 3 as 2. Hiding and showing the screen makes
// it return to the page it remembered, which is where an index out of range would do harm.
TEST_F(HomeScene, APageBeyondEitherEndCountsAsThatEnd) {
    GoHome();
    UIHome& home = *UIHome::Instance();
    for (const auto& [index, page] : {std::pair{-1, 0}, {3, 2}}) {
        home.scroll->IndexChanged(index);
        home.Hide();
        home.Show();
        EXPECT_EQ(home.scroll->CurrIndex(), page);
    }
}

// The scene is asked to open on tab 0, yet a level 2 player has a guide waiting whose button is on
// page 1. The guide has to win, or its panel would point at something out of view.
TEST_F(HomeScene, AGuideKeepsItsPageInViewSoItsButtonStaysWithinReach) {
    Data().level = 2;
    Flow().HomeInitTab = 0;
    GoHome();
    EXPECT_TRUE(Shows("GuidePanel"));
    EXPECT_EQ(UIHome::Instance()->CurrPage(), 1);
}

// The early wait is tuned to 2 seconds and the normal one to 25 h 3 min 5 s. Two taps in a row
// come to two gifts' worth of coins, and the third tap, 2.1 seconds later, adds one more. After
// that the long wait runs: half a second in, 90184.5 of its 90185 seconds are left, which shows as
// 1 day, 1 hour, 3 minutes and 4 seconds.
TEST_F(HomeScene, EarlyGiftsComeSoonerAndTheClockShowsDays) {
    Tune("giftspecialcount", 1);
    Tune("gifttime0", 2);
    Tune("gifttime", 25 * 3600 + 3 * 60 + 5);
    GoHome();
    UIGift& gift = Element("GiftButton").Need<UIGift>();
    // The gift card counts the coins up on the bar itself.
    const int& coinChanges = Count(MsgType::CoinChanged);
    gift.OnTapGift();
    gift.OnTapGift();
    EXPECT_EQ(Data().coin.Get(), 2 * MyDebug::GetGiftCoinNum());
    EXPECT_EQ(coinChanges, 0);
    Seconds(2.1f);
    gift.OnTapGift();
    EXPECT_EQ(Data().coin.Get(), 3 * MyDebug::GetGiftCoinNum());
    Seconds(0.5f);
    EXPECT_EQ(TextOf("GiftButton/Clock/Label"), "1d 1:03:04");
}

// The bar may be raised by an announced change and by coins flying in, and both may stand for the
// same gain. In the first case, adding the two would show 1000 for a saved 500. In the last, only
// 20 of the 90 coins fly, yet the bar must still end on the full balance: 500, then 570, then 660.
TEST_F(HomeScene, TheBarEndsOnTheSavedBalanceSoAnnouncedCoinsAreNotCountedTwice) {
    GoHome();
    struct Case {
        int saved;
        bool isAnnounced;
        int flown;
    };
    for (const Case& gain : {Case{500, true, 500}, {70, false, 70}, {90, false, 20}}) {
        MyDebug::ChangeCoin(gain.saved, gain.isAnnounced);
        UI().RewardCoins(gain.flown);
        // The balance is compared after each single frame, because a bar that overshoots and then
        // falls back would pass a check made at the end alone.
        for (int frame = 0; frame < 180; ++frame) {
            Frames();
            ASSERT_LE(UIPlayer::Instance()->ShownCoins(), Data().coin.Get());
        }
        EXPECT_EQ(TextOf("UIPlayer/Coins/Label"), std::to_string(Data().coin));
    }
}

// A refill takes 180 seconds here. The clock moves on by 53.5 and GoHome runs one second more,
// which leaves 125.5 and shows as 02:05.
TEST_F(HomeScene, TheBarShowsTheRefillClockAFullGaugePastTheLastLevelAndNoClockForEndlessStamina) {
    *Data().guideFinishedList = {0, 1};
    Data().level = 999;
    Tune("staminacd", 180);
    MyDebug::ChangeStamina(-1);
    clock.Advance(53.5);
    GoHome();
    EXPECT_EQ(TextOf("Stamina/Clock"), "02:05");
    EXPECT_EQ(TextOf("Level/Points"), "MAX");
    EXPECT_EQ(Element("UIPlayer/Level/Gauge/Fill").Need<Image>().FillAmount(), 1);

    // The value is written straight into the save without a message, so the bar needs some frames
    // to notice it. The clock must then go blank, since nothing is left to refill.
    Data().infiniteStamina = 1;
    Frames(11);
    EXPECT_EQ(TextOf("Stamina/Label"), MyDebug::Text("infinite"));
    EXPECT_EQ(TextOf("Stamina/Clock"), "");
}

// The half second lets the card open and hide the home screen before the tap. The second after it
// gives a wrongly obeyed tap time to reach the shop page.
TEST_F(HomeScene, ATapOnTheCoinsWaitsWhileACardHidesTheHomeScreen) {
    GoHome();
    UIRewardItemBase::Show(ERewardType::Coin, 100);
    Seconds(0.5f);
    UIPlayer::Instance()->OnTapCoin();
    Seconds(1);
    EXPECT_NE(UIHome::Instance()->CurrPage(), UIHome::shopPage);
}

// The notice arrives as JSON before the scene loads and takes the place of the home screen. The
// second visit in the same session must show the home screen, or the player could not get past the
// notice. The flag is a string here and a number in the next test, so both forms have to be read.
TEST_F(HomeScene, TheCallToUpdateOpensByItselfOnce) {
    Res::Instance().Processjson(R"({"needupdate": "1", "updatedesc_en": "More pigs."})");
    GoHome();
    EXPECT_FALSE(Shows("UIHome"));
    EXPECT_TRUE(Shows("Update/ToStore"));
    EXPECT_EQ(TextOf("Update/Description"), "More pigs.");
    GoHome();
    EXPECT_TRUE(Shows("UIHome"));
}

TEST_F(HomeScene, NewsOfAnyLengthStaysInsideItsPanel) {
    std::string news;
    while (news.size() < 5'000) news += "More pigs. ";
    // The text is 5005 characters long, the first multiple of the 11-character phrase to reach
    // 5000. Doubled braces are how fmt writes a single one, so the result is plain JSON.
    Res::Instance().Processjson(fmt::format(R"({{"needupdate": 1, "updatedesc_en": "{}"}})", news));
    GoHome();
    Label& description = Element("Update/Description").Need<Label>();
    EXPECT_THAT(description.Text(), testing::StartsWith("More pigs. More pigs."));
    EXPECT_THAT(description.Text(), testing::EndsWith("…"));
    // One unit of slack allows for rounding at the edges of a character.
    const Rect panel = description.Rectangle().Area().Grown({1, 1});
    for (int index = 0; index < description.CharacterCount(); ++index) {
        const Rect character = description.CharacterArea(index);
        ASSERT_TRUE(panel.Contains(character.min) && panel.Contains(character.max)) << index;
    }
}

// The reply is held back until the options window is closed and a level is running, so the grant
// cannot depend on the screen that asked. The code is typed in small letters and answered in
// capitals, and they must still match. Its first five digits, 00250, are the 250 coins expected.
TEST_F(HomeScene, ALateReplyToACodeIsHonouredSoASpentCodeIsNotLostAndTheCodeIsNotLogged) {
    LoopbackServer server({.text = R"(00250ABCD1234 {"result": 0})", .isHeld = true});
    options.settings.redeemHost = server.Host();
    // The host is an option of the game, so the restart has to follow it for the game to ask the
    // loopback server.
    Restart();
    GoHome();
    UIHome::Instance()->OnOption();
    Element("Window/Code").Need<TextField>().SetText("00250abcd1234");
    UIOption::Instance()->OnRedeem();
    ASSERT_TRUE(server.WaitForRequests(1));
    UIOption::Instance()->Hide();
    Seconds(0.5f);
    StartLevel(1);

    server.Release();
    RunUntil([] {
        // The server answers in real time while the game's frames are simulated and pass much
        // faster. The short sleep keeps the loop from using up its frames before the reply
        // arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return Data().coin == 250;
    });
    EXPECT_THAT(errors.Lines(), Not(Contains(testing::AnyOf(HasSubstr("ABCD1234"), HasSubstr("abcd1234")))));
}

TEST_F(HomeScene, WhatACodeGrantsIsInTheSaveFileItselfOnceItIsShown) {
    LoopbackServer server({.text = R"({"result": 0})"});
    options.settings.redeemHost = server.Host();
    // Neither lambda captures anything, so the plus sign in the list below can turn each into a
    // plain function pointer. That gives both pairs one type.
    const auto hasCoins = [] { return Data().coin == 250; };
    const auto hasStamina = [] { return Data().infiniteStamina == 1; };
    int asked = 0;
    // The service spends a code when it accepts it, and a power cut may take the journal.
    for (const auto& grant : {std::pair{"00250abcd1234", +hasCoins}, {"99999abcd1234", +hasStamina}}) {
        const std::string code = grant.first;
        bool (*const isGranted)() = grant.second;
        // Each code gets a new pair of folders, so the second grant cannot be mistaken for
        // something the first one saved.
        const TemporaryFolder save, afterCut;
        options.dataFolder = save.Path();
        Restart();
        GoHome();
        UIHome::Instance()->OnOption();
        Element("Window/Code").Need<TextField>().SetText(code);
        UIOption::Instance()->OnRedeem();
        // The server counts requests over both passes, so the first waits for one and the second
        // for two.
        ASSERT_TRUE(server.WaitForRequests(++asked)) << code;
        RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return isGranted();
        });

        // Copying the save file alone into an empty folder imitates a power cut that loses
        // everything else. If the grant were still only in the journal, the restart from this copy
        // would come up without it.
        std::filesystem::copy_file(save.File("file0817.txt"), afterCut.File("file0817.txt"));
        options.dataFolder = afterCut.Path();
        Restart();
        EXPECT_TRUE(isGranted()) << code;
        game.reset();  // Before its folder goes.
    }
}

// The third code is one character too long. The last three have the right 13 characters but break
// the pattern: a letter in front, a letter in fifth place where a digit belongs, and a hyphen
// among the last eight.
TEST(RedeemCode, IsFiveDigitsAndEightLettersOrDigitsAndNothingMore) {
    for (const auto& [code, isWellFormed] : {std::pair{"00750abcd1234", true},
                                             {"00750ABCD1234", true},
                                             {"00750abcd12345", false},
                                             {"x00750abcd123", false},
                                             {"0075aabcd1234", false},
                                             {"00750abcd-234", false}}) {
        EXPECT_EQ(Redeem::IsWellFormed(code), isWellFormed) << code;
    }
}

}  // namespace
