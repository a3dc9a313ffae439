/*
 * Signs in and reports scores and achievements, then reads them back from the store of bests to
 * see what was recorded. The first test also counts how often the game's thread waits for the disk
 * meanwhile.
 */
#include <filesystem>
#include <thread>

#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "core/rules/Ids.h"
#include "platform/Platform.h"
#include "services/social/SocialManager.h"
#include "support/DiskWaits.h"
#include "support/GameTest.h"

namespace {

using LeaderboardsTest = GameTest;

TEST_F(LeaderboardsTest, SigningInMakesTheBestsFileWithNoWaitForTheDiskOnTheGamesThread) {
    using namespace std::chrono_literals;
    const std::string file = Platform::Current().folder.File("leaderboards.db");
    // If the file were there already, signing in would not have to make it, and the count of waits
    // would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(file));
    const DiskWaits waits;
    SocialManager::Instance().Authenticate();
    for (int frame = 0; frame < 10; ++frame) {
        Frames();
        std::this_thread::sleep_for(20ms);  // For the file's own thread.
    }
    SocialManager::ReportScore(500, SocialManager::Board(2));
    EXPECT_EQ(waits.Count(), 0);
    EXPECT_EQ(Platform::Current().Store("leaderboards.db").Load(SocialManager::Board(2)), "500");
}

TEST_F(LeaderboardsTest, AFirstCostumeAndAFirstHeroAreEachTheirOwnAchievement) {
    SocialManager::Instance().Authenticate();
    Frames(2);
    const SaveStore& bests = Platform::Current().Store("leaderboards.db");
    MyDebug::AddCostumeCount(MyDebug::GetAvatarID(3, 3, 1), 1);
    EXPECT_EQ(bests.Load(SocialManager::unlockCostume), "100");
    // Adding a costume of hero 3 must not count as unlocking a hero; that entry appears only after
    // the unlock below.
    EXPECT_EQ(bests.Load(SocialManager::unlockCharacter), std::nullopt);
    MyDebug::UnlockCharacter(3);
    EXPECT_EQ(bests.Load(SocialManager::unlockCharacter), "100");
}

}  // namespace
