/*
 * Lays coins near a running hero and checks how they are taken, announced, pulled in and animated,
 * and how the loot table shares out its chances. Results are read from the hero's coin count, from
 * message and sound counts, and from the coins' own positions. The fixture starts the run on empty
 * ground, so whatever a test lays is what the hero meets.
 */
#include "actors/pickups/LootManager.h"
#include "actors/pickups/PickupController.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "support/TileTest.h"
#include "ui/toasts/UIMsgText.h"

class Coins : public TileTest {
protected:
    Coins() { RunOnEmptyGround(); }
};

TEST_F(Coins, EachIsTakenOnceAndAPurpleOneLeavesTheChainOfPitchesAlone) {
    const int& pickups = Count(MsgType::Pickup);
    Lay("Pickup1", 2);
    Lay("Pickup10", 3);
    Lay("Pickup1", 4);
    Seconds(1);
    EXPECT_EQ(pickups, 3);
    // The values add up to 1 + 10 + 1 = 12.
    EXPECT_EQ(TheHero().Coins(), 12);
    EXPECT_EQ(Heard("pickup5"), 1);
    // The two plain coins bring the pitch to 1.2; the purple one between them neither raises nor
    // resets it.
    EXPECT_FLOAT_EQ(TheHero().GetPickupPitch(), 1.2f);
}

TEST_F(Coins, APurpleOneShowsItsCountInTheInterfaceThatDrawsIt) {
    Lay("Pickup10", 2);
    RunUntil([] { return Heard("pickup5") == 1; }, 1);
    const auto toasts = TheWorld().FindAll<UIMsgText>();
    const auto count = std::ranges::find_if(toasts, [](const UIMsgText* toast) {
        // Toasts that are not showing are skipped, so an idle one with the same text cannot match.
        return toast->Object().IsActive() && toast->msgText->Text() == "x<size=4> </size>10";
    });
    ASSERT_NE(count, toasts.end());
    EXPECT_NE((*count)->Object().GetInParents<Canvas>(), nullptr);
}

TEST_F(Coins, AMagnetPullsOneIn) {
    Make("{name: Zone, tag: Magnet, layer: Player, with: {CircleCollider: {radius: 6, isTrigger: true}}}",
         &TheHero().Object());
    Lay("Pickup1", 3, 0);
    RunUntil([] { return TheHero().Coins() > 0; }, 1);
    // Once the coin is taken, another second shows that it is not counted again.
    Seconds(1);
    EXPECT_EQ(TheHero().Coins(), 1);
}

TEST_F(Coins, InAPowerupOnesLeftBehindCatchUpFaster) {
    Make("{name: Zone, tag: Magnet, layer: Player, with: {CircleCollider: {radius: 6, isTrigger: true}}}",
         &TheHero().Object());
    for (auto [powered, ahead] : {std::pair(false, -2.0f), {true, -2.0f}, {true, 4.0f}}) {
        // The powerup is started once and carries over into the third case, which tests a coin
        // ahead of the hero.
        if (powered && !TheHero().IsPowerup()) TheHero().GetPowerup(3);
        Seconds(0.5f);
        const SceneObject& coin = Lay("Pickup1", ahead, 0);
        const Vec2 laid = coin.Position();
        // The coin may lie still at first. Its speed is measured over a single frame after it has
        // begun to move, so the wait does not dilute it.
        RunUntil([&] { return coin.Position() != laid; }, 0.5f);
        const Vec2 was = coin.Position();
        Frames();
        const float speed = glm::distance(coin.Position(), was) / frameTime;
        EXPECT_EQ(speed >= 20, powered && ahead < 0) << powered << ", " << ahead << ": " << speed;
    }
}

TEST_F(Coins, TheLootTableLeavesTheRestOfAThousandEmpty) {
    LootManager& loot = LootManager::Instance();
    loot.tileCoinConfigs = {{.prob = 600}, {.prob = 300}};
    std::map<int, int> rolls;
    // The chances are out of a thousand: 600 and 300 leave 100 for an empty roll, reported as -1.
    // Chance alone moves the largest count by about 15, so a margin of 50 is seldom exceeded.
    for (int i = 0; i < 1000; ++i) ++rolls[loot.DoTileCoin()];
    EXPECT_NEAR(rolls[0], 600, 50);
    EXPECT_NEAR(rolls[1], 300, 50);
    EXPECT_NEAR(rolls[-1], 100, 50);

    // Enough draws to meet each of the thousand: an entry without a chance never comes up, and one of 999 leaves
    // the last of them empty.
    loot.tileCoinConfigs = {{.prob = 0}, {.prob = 999}};
    rolls.clear();
    // One roll in a thousand should be empty, about 20 here, so meeting none at all is next to
    // impossible.
    for (int i = 0; i < 20000; ++i) ++rolls[loot.DoTileCoin()];
    EXPECT_EQ(rolls[0], 0);
    EXPECT_GT(rolls[-1], 0);
}

TEST_F(Coins, AllSpinInStep) {
    const auto spin = [](SceneObject& coin) { return coin.GetInChildren<Animator>()->NormalizedTime(); };
    SceneObject& first = Lay("Pickup1", 12, 3);
    Seconds(0.3f);
    SceneObject& second = Lay("Pickup10", 12, 3);
    Frames();
    // The second coin was laid 0.3 s later, so the two agree only if the spin does not start from
    // the moment a coin appears.
    EXPECT_NEAR(spin(first), spin(second), 0.001f);
}
