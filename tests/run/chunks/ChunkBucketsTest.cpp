/*
 * Checks how chunks are sorted into buckets by the number in their names and drawn without
 * repeats, and how the powerup gate lets one request in three through.
 */
#include <set>

#include "run/chunks/ChunkBuckets.h"
#include "support/EngineTest.h"

namespace {

class ChunkBucketsTest : public EngineTest {};

TEST_F(ChunkBucketsTest, TheRangeShrinksAndStartsOver) {
    const auto ranges = [](int size) {
        std::vector<int> all;
        for (int taken = 0; taken < 8; ++taken) all.push_back(ChunkBuckets::ChoiceRange(size, taken));
        return all;
    };
    EXPECT_THAT(ranges(1), testing::Each(1));
    EXPECT_THAT(ranges(2), testing::ElementsAre(2, 1, 1, 1, 1, 1, 1, 1));
    // The first round offers all four. Later rounds start at three, which leaves out the chunk
    // drawn last.
    EXPECT_THAT(ranges(4), testing::ElementsAre(4, 3, 2, 1, 3, 2, 1, 3));
}

TEST_F(ChunkBucketsTest, NoChunkComesTwiceInARow) {
    const ChunkData chunks[] = {{"C0500"}, {"C0501"}, {"C0502"}, {"C0512"}};
    // Six buckets are numbered 0 to 5, so C0512 belongs to the last and C0600 is refused below.
    ChunkBuckets buckets("C", 6);
    for (const ChunkData& chunk : chunks) ASSERT_TRUE(buckets.Add(chunk));
    EXPECT_EQ(buckets.Named({512}), &chunks[3]);
    EXPECT_EQ(buckets.Named({513}), nullptr);
    EXPECT_FALSE(buckets.Add({"C0600"}));

    std::vector<const ChunkData*> drawn;
    // Each draw is marked as used before the next, because the order within the bucket depends on
    // it.
    for (int taken = 0; taken < 100; ++taken) buckets.MarkUsed(5, *drawn.emplace_back(buckets.FreshOf(5, taken)));
    EXPECT_EQ(std::set(drawn.begin(), drawn.begin() + 4).size(), 4);
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
}

TEST_F(ChunkBucketsTest, OneOfEveryThreePowerupsPasses) {
    PowerupGate gate;
    std::set<int> places;
    for (int group = 0; group < 30; ++group) {
        // Braced initialisers run from left to right, so the three requests keep their order.
        const bool passes[] = {gate.Admit(), gate.Admit(), gate.Admit()};
        ASSERT_EQ(std::ranges::count(passes, true), 1);
        places.insert(std::ranges::find(passes, true) - passes);
    }
    EXPECT_EQ(places.size(), 3);

    gate.Force();
    // Forcing uses up the pass of the new group, so its other two requests are refused.
    EXPECT_FALSE(gate.Admit());
    EXPECT_FALSE(gate.Admit());
}

}  // namespace
