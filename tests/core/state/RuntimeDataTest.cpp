/*
 * Checks the player's save from both sides: as typed fields through Data() and as the raw text
 * stored under each tag. Most tests write one side, call Restart() so that the game loads the save
 * again, and look at the other side. In this way they cover defaults, exact round trips, damaged
 * or impossible values, and records with additional fields. The rest deal with rules that act on
 * writing or with time: change stamps, stamina refill, transactions and the reset.
 */
#include "core/rules/Chests.h"
#include "core/rules/Dates.h"
#include "core/rules/Economy.h"
#include "core/rules/Heroes.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::Key;
using testing::Optional;

namespace {

struct RuntimeDataTest : GameTest {
    // Opens the very store that the save uses, so a test can plant text without passing the checks
    // of the typed fields. It is asked for at each call, so that no reference is carried across a
    // Restart.
    static SaveStore& Store() { return Platform::Current().Store(SaveData::path); }
};

TEST_F(RuntimeDataTest, AnEmptySaveHoldsTheFirstHeroAtLevelOne) {
    EXPECT_EQ(Data().coin, 0);
    EXPECT_EQ(Data().level, 1);
    EXPECT_EQ(Data().currCharacterID, 1);
    EXPECT_THAT(*Data().costumeDict, ElementsAre(Key(1001), Key(1002), Key(1003)));
    EXPECT_EQ(Data().levelCounterDict->size(), 40U);
    EXPECT_THAT(Store().Load("levelCounterDict"), Optional(EndsWith(",40:0}")));

    EXPECT_TRUE(std::filesystem::exists(folder.File("file0817.txt")));
    // The defaults are written out at the first start and not merely assumed in memory.
    EXPECT_EQ(Store().Load("coin"), "0");
    EXPECT_EQ(Store().Load("level"), "1");
    EXPECT_EQ(Store().Load("createtime"), std::to_string(MyDebug::GetTimestamp()));
}

TEST_F(RuntimeDataTest, EveryKindOfValueComesBackAfterARestart) {
    // Each text is in the exact form that saving produces, since the first check after the restart
    // compares text with text. The order strings contain a comma, a bracket, a quote and a
    // backslash, which would break a reader that split on punctuation alone. Two of the statistics
    // exceed 32 bits.
    const std::map<std::string, std::string> values{
        {"coin", "5000"},
        {"staminaused", "-2"},
        {"vidtimer", "12.25"},
        {"musicVolumeChanged", "true"},
        {"gifttime", "1780315260000"},
        {"guideFinishedList", "[1,0]"},
        {"orders", R"(["a,b]","\"\\"])"},
        {"levelCounterDict", "{1:4,10000:2}"},
        {"levelDict", "{3:[2,900,[true,false,true]]}"},
        {"characterDict", "{1:[1,false,0,[1011,1002,1003],{3:1,6:2}]}"},
        {"costumeDict", "{1011:[1011,true,2,7]}"},
        {"accCharacterDict", "{1:[1,5,true]}"},
        {"dailyMissionList", "[[9001,4,77,true,false]]"},
        {"stat", "[1,2,5000000003,4,5,6,7,8,9,10,11,12,13,14,15,5000000016,17,18]"},
    };
    for (const auto& [tag, text] : values) ASSERT_TRUE(game->SetSavedText(tag, text)) << tag;
    // A value of the wrong type and an unknown tag are both refused. The coin text is compared
    // again after the restart, so a refusal that still changed it would show.
    EXPECT_FALSE(game->SetSavedText("coin", "lots") || game->SetSavedText("coins", "1"));
    Restart();

    for (const auto& [tag, text] : values) EXPECT_EQ(game->SavedText(tag), text);
    // Equal text does not prove that each part reached its proper field, because two fields
    // swapped in both reading and writing would cancel out. The typed checks from here on settle
    // that.
    EXPECT_EQ(Data().levelDict->at(3), (LevelData{.star = 2, .record = 900, .isdone = {true, false, true}}));
    const CostumeData& costume = Data().costumeDict->at(1011);
    EXPECT_EQ(std::tuple(costume.id, costume.isNew, costume.level, costume.count), std::tuple(1011, true, 2, 7));
    const AccCharacterData& chests = Data().accCharacterDict->at(1);
    EXPECT_EQ(std::tuple(chests.id, chests.lastGacha, chests.lastNew), std::tuple(1, 5, true));
    EXPECT_EQ(Data().dailyMissionList->at(0).expire, 77);
    // No two fields have the same value, so any mix-up between them fails the comparison.
    EXPECT_EQ(*Data().stat, (StatData{.bestScore = 1,
                                      .bestCombo = 2,
                                      .accuRun = 5'000'000'003,
                                      .accuCoin = 4,
                                      .accuPowerup = 5,
                                      .accuCrashTile = 6,
                                      .accuCrashBubble = 7,
                                      .accuCrashMissile = 8,
                                      .accuCrashRobot = 9,
                                      .accuCrashLaser = 10,
                                      .accuDropTile = 11,
                                      .accuCrashOilDrum = 12,
                                      .accuExplosion = 13,
                                      .accuCrossLaser = 14,
                                      .accuStompBubble = 15,
                                      .accuStompRobot = 5'000'000'016,
                                      .bestScoreOld = 17,
                                      .bestComboOld = 18}));
}

TEST_F(RuntimeDataTest, ADamagedValueStartsAfreshButIsKeptAndHarmsNoOther) {
    // Only the entry for level 12 is broken, by "tru", but the dictionary is one value and is
    // dropped as a whole, level 1 with it.
    const std::string levels = "{1:[3,900,[true,true,true]],12:[3,1200,[tru,true,true]]}";
    Data().coin = 70;
    Store().Save("levelDict", levels);
    // Too large for a 32-bit integer. The tip count below fails for another reason, being no whole
    // number.
    Store().Save("xp", "99999999999");
    Store().Save("tipCount", "12.5");
    Store().Save("currCharacterID", "4");
    Restart();

    EXPECT_TRUE(Data().levelDict->empty());
    EXPECT_EQ(Data().xp, 0);
    EXPECT_EQ(Data().tipCount, 0);
    EXPECT_EQ(Data().currCharacterID, 1);
    EXPECT_EQ(Data().coin, 70);
    // The first start already put sound values in place, so the second has nothing to set aside,
    // and the copies of the original texts are still there.
    Restart();
    EXPECT_EQ(Store().Load("levelDict.damaged-1"), levels);
    EXPECT_EQ(Store().Load("xp.damaged-1"), "99999999999");
    EXPECT_EQ(Store().Load("tipCount.damaged-1"), "12.5");
    EXPECT_EQ(Store().SetAsideTags().size(), 0U);

    // Damaged once more, the value is kept beside the first.
    Store().Save("xp", "[]");
    Restart();
    EXPECT_EQ(Data().xp, 0);
    EXPECT_EQ(Store().Load("xp.damaged-1"), "99999999999");
    // The number at the end of the tag goes up, so an earlier copy is not overwritten.
    EXPECT_EQ(Store().Load("xp.damaged-2"), "[]");
}

TEST_F(RuntimeDataTest, ARecordFromALaterVersionKeepsTheFieldsThatThisOneKnows) {
    // A later version appends fields, of any type.
    Store().Save("characterDict", "{1:[1,false,4,[1011,1002,1003],{3:2},7]}");
    // The extra string holds closing brackets and an escaped quote. Skipping it by counting
    // brackets without regard to strings would end the record too early.
    Store().Save("costumeDict", R"({1011:[1011,false,2,7,"a]\"}",[1,{2:3}]]})");
    Store().Save("levelDict", "{3:[2,900,[true,false,true],[[]],{}]}");
    Restart();

    EXPECT_EQ(Data().characterDict->at(1).level, 4);
    EXPECT_EQ(Data().characterDict->at(1).avatars[0], 1011);
    EXPECT_EQ(Data().characterDict->at(1).attrLevelDict.at(3), 2);
    EXPECT_EQ(Data().costumeDict->at(1011).count, 7);
    EXPECT_EQ(Data().levelDict->at(3).record, 900);
    // Unknown trailing fields do not count as damage, so nothing is set aside.
    EXPECT_EQ(Store().SetAsideTags().size(), 0U);
}

TEST_F(RuntimeDataTest, AnImpossibleSavedValueIsMendedSoNothingLooksPastItsTables) {
    // These texts are well formed but cannot be true together. Hero 1 is absent and comes back
    // beside hero 2, the chosen hero 5 is not owned and gives way to 1, and language and level
    // fall back to values in range.
    Store().Save("characterDict", "{2:[2,false,0,[2001,2002,2003],{}]}");
    Store().Save("currCharacterID", "5");
    Store().Save("lang", "7");
    Store().Save("level", "-3");
    Restart();

    EXPECT_THAT(*Data().characterDict, ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(Data().currCharacterID, 1);
    EXPECT_EQ(Data().lang, LanguageIndex::english);
    EXPECT_EQ(Data().level, 1);
    // The mended level replaces the -3 in the saved text too.
    EXPECT_EQ(game->SavedText("level"), "1");
}

TEST_F(RuntimeDataTest, TheDevicesLanguageHoldsOnlyForTheFirstLaunch) {
    options.locale = "zh_TW.UTF-8";
    StartAfresh();
    EXPECT_EQ(Data().lang, 2);
    options.locale = "en";
    Restart();
    EXPECT_EQ(Data().lang, 2);
    // The saved number is one higher than the value in memory: 2 is stored as 3.
    EXPECT_EQ(game->SavedText("lang"), "3");
}

TEST_F(RuntimeDataTest, WritesStampTheChangeTimeButNeverMoveItBack) {
    Data().coin = 1;
    const std::int64_t created = Data().createtime;
    clock.Advance(30);
    // Writing the value that is already there still counts as a change and moves the stamp.
    Data().coin = 1;
    EXPECT_EQ(Data().changetime, created + 30);
    clock.ShiftDate(-1000);
    Data().coin = 2;
    EXPECT_EQ(Data().changetime, created + 30);

    // Set back before the save began, the clock is not taken even where the last change seems older still.
    Store().Save("changetime", std::to_string(created - 5000));
    Restart();
    Data().coin = 3;
    EXPECT_EQ(Data().changetime, created - 5000);
}

// A point returns for each full period, and the refill time moves on by whole periods only, so the
// rest counts towards the next point. With 450 seconds passed and a period of 300, one point
// returns, the time moves by 300, and 150 seconds are kept.
TEST_F(RuntimeDataTest, StaminaComesBackInWholePoints) {
    const struct {
        int used, period;
        double passed;
        int left;
        std::optional<double> clockMoves;  ///< Nothing when the refill comes to rest.
    } cases[] = {
        {3, 300, 600, 1, 600}, {2, 300, 1000, 0, {}}, {2, 300, 450, 1, 300}, {2, 300, 299.4, 1, 300},
        {2, 300, 298, 2, 0},   {2, 0, 9999, 2, 0},    {2, -1, 9999, 2, 0},
    };
    for (const auto& [used, period, passed, left, clockMoves] : cases) {
        Tune("staminacd", period);
        // A refill that is already running keeps its time when the used stamina changes. Without
        // this line a case would inherit the time of the one before.
        Data().staminatime = 0;
        Data().staminaused = used;
        const PackedDate start = MyDebug::Now();
        clock.Advance(passed);
        EXPECT_EQ(Data().staminaused, left) << passed;
        EXPECT_EQ(Data().staminatime, clockMoves ? AddSeconds(start, *clockMoves) : 0) << passed;
    }

    const PackedDate running = Data().staminatime;
    Data().staminaused = 5;
    // Using more stamina during a refill does not start the wait again.
    EXPECT_EQ(Data().staminatime, running);
    // A negative number is a surplus above the full amount. It is kept as it is, and there is
    // nothing to refill, so the time is cleared.
    Data().staminaused = -2;
    EXPECT_EQ(Data().staminaused, -2);
    EXPECT_EQ(Data().staminatime, 0);
    Data().staminaused = 0;
    EXPECT_EQ(Data().staminatime, 0);
}

TEST_F(RuntimeDataTest, APurchaseThatBreaksOffIsTakenBackWhole) {
    Data().coin = 100;
    const auto buy = [] {
        const SaveTransaction transaction;
        MyDebug::ChangeCoin(-60, false);
        MyDebug::UnlockCharacter(2);
        // The exception leaves the scope before the transaction is completed, so its end must undo
        // both the payment and the unlocked hero.
        throw std::runtime_error("broken off");
    };
    EXPECT_THROW(buy(), std::runtime_error);
    EXPECT_EQ(Data().coin, 100);
    EXPECT_FALSE(MyDebug::IsCharacterUnlocked(2));
    // Loading again shows that the payment was taken back in the store as well as in memory.
    Restart();
    EXPECT_EQ(Data().coin, 100);
}

TEST_F(RuntimeDataTest, TheResetClearsProgressKeepsStaminaAndSavesSettingsAndPendingOrdersAtOnceSoNoneIsLost) {
    Data().musicOn = false;
    Data().switchOn = true;
    Data().orders->push_back("paid");
    // Adding to the list changes it in place, so it has to be saved explicitly, unlike the plain
    // fields that are assigned.
    Data().orders.Save();
    Restart();
    Data().coin = 5;
    Data().level = 9;
    Data().staminaused = 4;
    Data().endlessMissionNext = 3;
    (*Data().levelDict)[1].star = 3;
    Data().completedEndlessList->push_back(1);
    MyDebug::UnlockCharacter(2);
    Data().openChestCount = 3;
    Data().giftcount = 2;

    Data().ResetData();
    EXPECT_EQ(Data().coin + Data().endlessMissionNext, 0);
    EXPECT_EQ(Data().staminaused, 4);
    EXPECT_EQ(Data().level, 1);
    EXPECT_TRUE(Data().levelDict->empty() && Data().completedEndlessList->empty());
    EXPECT_FALSE(MyDebug::IsCharacterUnlocked(2));
    EXPECT_THAT(MyDebug::GetChestAvatarList(), ElementsAre(1012, 1013));

    // No save is asked for after the reset, so whatever is found now was written by ResetData
    // itself.
    Restart();
    EXPECT_EQ(Data().coin, 0);
    EXPECT_EQ(Data().giftcount, 0);  // Not read since the reset, so it is gone from the file itself.
    EXPECT_TRUE(!Data().musicOn && Data().soundOn && Data().switchOn);
    EXPECT_THAT(*Data().orders, ElementsAre("paid"));
}

}  // namespace
