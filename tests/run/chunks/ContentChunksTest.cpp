// Every level's curves, checked against the chunks that there are.

#include "core/configs/Configs.h"
#include "core/tables/Res.h"
#include "engine/content/Content.h"
#include "engine/content/ReadAhead.h"
#include "engine/content/Template.h"
#include "run/chunks/ChunkBuckets.h"
#include "run/chunks/ChunkPool.h"
#include "support/GameTest.h"

namespace {

class ContentChunksTest : public GameTest {
protected:
    // Chunks with another prefix are skipped. One that has the prefix but fits no bucket fails the
    // test, so a call is a check even when its result is dropped.
    static ChunkBuckets Sorted(const std::string& prefix, int count) {
        ChunkBuckets buckets(prefix, count);
        for (const ChunkData& chunk : TheChunks().All())
            EXPECT_TRUE(!buckets.Claims(chunk) || buckets.Add(chunk)) << chunk.name << " has no bucket";
        return buckets;
    }
    static ChunkBuckets Ordinary(const LevelConfig& level) { return Sorted(level.chunkNamePrefix, level.chunkLevels); }

    static void CheckCurve(const ChunkBuckets& buckets, const std::vector<int>& curve) {
        for (const int value : curve) {
            // A curve value either names a single chunk or picks a bucket, and each kind needs its
            // own lookup.
            const CurveEntry entry{value};
            EXPECT_TRUE(entry.NamesChunk() ? buckets.Named(entry) : buckets.AnyOf(value))
                << "nothing to lay for " << value;
        }
    }
    static bool Holds(const ChunkData& chunk, std::string_view tile) {
        // Compares the start of the name, because a tile with changed settings carries a suffix,
        // as in "PowerupTile.".
        return std::ranges::any_of(chunk.chunkTiles,
                                   [&](const ChunkTileData& tiles) { return tiles.name.starts_with(tile); });
    }
};

TEST_F(ContentChunksTest, EveryTileCanBeMade) {
    for (const ChunkData& chunk : TheChunks().All())
        for (const ChunkTileData& tiles : chunk.chunkTiles) Template::Named(tiles.name).InstantiateInactive().Destroy();
}

TEST_F(ContentChunksTest, TheChunkFilesAreLetGoOnceReadAndAreNotReadAheadAgain) {
    const std::string file = "chunks/foundry.yaml", legend = TheContent().Files("chunks/legend").at(0);
    // Parsed beforehand, so that the checks below show the pool letting go of a file that really
    // was in memory.
    TheContent().File(file);
    // Asking for the chunks makes the pool read the files, which must come before the checks on
    // what is still parsed.
    ASSERT_FALSE(TheChunks().All().empty());
    EXPECT_FALSE(TheContent().IsParsed(file));
    EXPECT_FALSE(TheContent().IsParsed(legend));
    ReadAhead readAhead;
    for (int step = 0; step < 1000; ++step) readAhead.Step();
    EXPECT_FALSE(TheContent().IsParsed(file));
    // Comes last because it parses the file again: letting go must not stop a later direct
    // request.
    EXPECT_FALSE(TheContent().File(file).Items().empty());
}

TEST_F(ContentChunksTest, EveryCurveEntryHasItsChunkOrBucket) {
    for (const std::string& name : TheConfigs<LevelConfig>().Names()) {
        SCOPED_TRACE(name);
        const LevelConfig& level = TheConfigs<LevelConfig>().Named(name);
        CheckCurve(Ordinary(level), level.curveLevels);
        CheckCurve(Sorted(level.powerupChunkNamePrefix, level.powerupChunkLevels), level.powerupCurveLevels);
        // Called for its check alone, as no curve is tested for skill chunks.
        Sorted(level.skillChunkNamePrefix, level.skillChunkLevels);
        // The loop repeats entries from the end of the curve, so it cannot be longer than the
        // curve.
        EXPECT_LE(level.curveEndLoopNum, std::ssize(level.curveLevels));
    }
}

TEST_F(ContentChunksTest, EveryStoryLevelRepeatsItsFinish) {
    for (const LevelConfig* level : *Res::Instance().levelConfigs) {
        // The buckets are a temporary, but the pointer leads to the pool's own chunk and outlives
        // them. The curve must not be empty here.
        const ChunkData* last = Ordinary(*level).Named({level->curveLevels.back()});
        // The null check comes first, so a missing chunk fails the test instead of being read.
        EXPECT_TRUE(last && Holds(*last, "Finish") && level->curveEndLoopNum > 0) << level->name;
    }
}

TEST_F(ContentChunksTest, TheEndlessLevelNeverRunsDry) {
    const LevelConfig& endless = *Res::Instance().endlessConfig;
    const ChunkBuckets buckets = Ordinary(endless);
    EXPECT_GT(endless.curveEndLoopNum, 0);
    EXPECT_FALSE(buckets[5].empty());
    for (const ChunkData* standIn : buckets[5]) EXPECT_FALSE(standIn->hasPowerupTile) << standIn->name;
}

}  // namespace
