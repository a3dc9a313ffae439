/*
 * Feeds small YAML chunks to the chunk reader and compares the tiles that come out: their
 * positions, order, templates and group colliders. Malformed chunks must throw a content error
 * that gives the place and the reason.
 */
#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "run/chunks/ChunkPool.h"
#include "support/RunTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class ChunkFormatTest : public RunTest {};

TEST_F(ChunkFormatTest, APictureBecomesSortedTilesStandingOnTheGround) {
    // Cells are one unit wide and the bottom row is centred on y -4.5. The crate in column 3
    // therefore starts at (3.5, -4.5), and its offset moves it to (4, -3.5). The overlay's coin
    // sign in column 1 lands at (1.5, -4.5), between the two from the map.
    DefineChunks(R"(
name: t0000
interval: 4
signs:
  "#": {like: Crate, offset: [0.5, 1]}
  z: [{like: ArrowSign, y: -5}, {like: PowerupTile, scale: 2}]
map: |
  o...z.
  ..o#..
over: .o
)");
    const ChunkData& chunk = *TheChunks().Find("t0000");
    EXPECT_EQ(chunk.length, 6);
    EXPECT_TRUE(chunk.hasPowerupTile);
    ASSERT_EQ(chunk.chunkTiles.size(), 4);
    EXPECT_THAT(chunk.chunkTiles[0].posList, ElementsAre(Vec2(0.5, -3.5), Vec2(1.5, -4.5), Vec2(2.5, -4.5)));
    EXPECT_EQ(chunk.chunkTiles[1].name, "Crate");
    EXPECT_THAT(chunk.chunkTiles[1].posList, ElementsAre(Vec2(4, -3.5)));
    EXPECT_THAT(chunk.chunkTiles[2].posList, ElementsAre(Vec2(4.5, -5)));
    // A sign that changes a template gets a derived one, named after the original with a dot and a
    // suffix.
    EXPECT_THAT(chunk.chunkTiles[3].name, StartsWith("PowerupTile."));
    EXPECT_EQ(Template::Named(chunk.chunkTiles[3].name).InstantiateInactive().LocalScale(), Vec2(2, 2));
}

TEST_F(ChunkFormatTest, GroupsComeFirstAndSpanTheirBrackets) {
    DefineChunks(R"(
name: t0000
groups: [o, "#"]
map: |
  ........]
  [oo]..#..
  .....[#..
)");
    const auto& tiles = TheChunks().Find("t0000")->chunkTiles;
    const auto sizeOf = [](const ChunkTileData& group) {
        return Template::Named(group.name).InstantiateInactive().Need<BoxCollider>().Size();
    };
    // Brackets in columns 0 and 3 of one row make a group 4 wide and 10 high.
    EXPECT_THAT(tiles[0].posList, ElementsAre(Vec2(0, -5)));
    EXPECT_EQ(sizeOf(tiles[0]), Vec2(4, 10));
    EXPECT_THAT(tiles[1].posList, ElementsAre(Vec2(5, -5)));
    // This pair opens in column 5 of the bottom row and closes in column 8 of the top one, hence 4
    // by 3.
    EXPECT_EQ(sizeOf(tiles[1]), Vec2(4, 3));
}

TEST_F(ChunkFormatTest, MistakesAreNamedWithTheirLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"{name: t1, map: o}", "two digits"},
        {"{name: t1x, map: o}", "two digits"},
        {"{name: C0900, map: o}", "already"},
        {"{name: t00, map: o, signs: {z: Nothing}}", "Nothing"},
        {"{name: t00, map: o, signs: {z: {like: Nothing, scale: 2}}}", "Nothing"},
        {"{name: t00, map: o, signs: {z: }}", "no template"},
        {"{name: t00, map: o, signs: {zz: Crate}}", "one character"},
        {"{name: t00, map: '\\'}", "unknown sign"},
        {R"({name: t00, map: "oo\no"})", "as long as"},
        {"{name: t00, map: '[#]o'}", "no member"},
        {"{name: t00, map: '[o'}", "pair up"},
        {"{name: t00, map: o, gap: 1}", "gap"},
    };
    for (const auto& [yaml, words] : mistakes) {
        const auto define = [text = yaml] { DefineChunks(text); };
        EXPECT_THAT(define, testing::ThrowsMessage<ContentError>(AllOf(StartsWith("test:1"), HasSubstr(words))))
            << yaml;
    }
}

}  // namespace
