// What the campaign holds, and the order in which a player meets it.

#include <set>

#include "core/configs/Configs.h"
#include "core/tables/Res.h"
#include "engine/content/Template.h"
#include "run/chunks/ChunkBuckets.h"
#include "run/chunks/ChunkPool.h"
#include "run/tiles/CoinTile.h"
#include "support/GameTest.h"

namespace {

/// Templates, the calls of event zones, and "fakeTime".
using Things = std::set<std::string>;

// Reduces a chunk to a set of names, so repeats count once. Tiles give their template's name, and
// event zones also give the calls listed in the template's own "with" section. A template without
// such a trigger adds just its name.
Things ThingsIn(const ChunkData& chunk) {
    Things things;
    if (chunk.fakeTime > 0) things.insert("fakeTime");
    for (const ChunkTileData& tiles : chunk.chunkTiles) {
        // "Crate.tall" would count as "Crate". Without a dot, find returns npos and substr keeps
        // the whole name.
        things.insert(tiles.name.substr(0, tiles.name.find('.')));  // A variant counts as what it is like.
        const Node* components = Template::Named(tiles.name).Source()->Find("with");
        const Node* trigger = components ? components->Find("MyEventTrigger") : nullptr;
        const Node* calls = trigger ? trigger->Find("eventHandler") : nullptr;
        if (!calls) continue;
        // The handler may be a single call instead of a list; the span then presents that one node
        // as a list of one.
        for (const Node& call : calls->IsList() ? calls->Items() : std::span(calls, 1)) {
            const std::string& text = call.Text();
            // Shots lose their arguments, so "BulletSpawn.Shoot(3)" becomes "BulletSpawn.Shoot".
            // Other calls stay whole, because the argument of a broadcast tells which message it
            // sends.
            things.insert(text.starts_with("BulletSpawn") ? text.substr(0, text.find('(')) : text);
        }
    }
    return things;
}

/// The chunks that a level lays, named or drawn.
std::vector<const ChunkData*> ChunksOf(const LevelConfig& level) {
    ChunkBuckets buckets(level.chunkNamePrefix, level.chunkLevels);
    for (const ChunkData& chunk : TheChunks().All())
        if (buckets.Claims(chunk)) buckets.Add(chunk);
    std::vector<const ChunkData*> chunks;
    // An entry of the curve either names one chunk or stands for a bucket from which chunks are
    // drawn, and then the whole bucket is taken. A chunk can therefore be in the result more than
    // once, which callers have to allow for.
    for (const int value : level.curveLevels) {
        if (const CurveEntry entry{value}; entry.NamesChunk()) {
            // A named chunk that the buckets do not hold is left out silently.
            if (const ChunkData* chunk = buckets.Named(entry)) chunks.push_back(chunk);
        } else {
            std::ranges::copy(buckets[value], std::back_inserter(chunks));
        }
    }
    return chunks;
}

// The two sets may overlap, since a thing can be in a named chunk and in a drawable one of the
// same level.
struct Course {
    Things named;  ///< In every run of the level.
    Things drawn;  ///< In some.
};

// Walks the curve as ChunksOf does but keeps certainty apart from chance. A chunk named by the
// curve is laid in each run, while one from a bucket may or may not come up, so its things go into
// drawn.
Course CourseOf(const LevelConfig& level) {
    ChunkBuckets buckets(level.chunkNamePrefix, level.chunkLevels);
    for (const ChunkData& chunk : TheChunks().All())
        if (buckets.Claims(chunk)) buckets.Add(chunk);

    Course course;
    for (const int value : level.curveLevels) {
        if (const CurveEntry entry{value}; entry.NamesChunk()) {
            if (const ChunkData* chunk = buckets.Named(entry)) course.named.merge(ThingsIn(*chunk));
        } else {
            for (const ChunkData* chunk : buckets[value]) course.drawn.merge(ThingsIn(*chunk));
        }
    }
    return course;
}

/// A bubble, or a random tile that may become one.
bool IsBubble(const std::string& templateName) {
    const Template& made = Template::Named(templateName);
    const Node* components = made.Source()->Find("with");
    const Node* random = components ? components->Find("RandTile") : nullptr;
    // A random tile counts as a bubble as soon as one of its choices does, and a choice may itself
    // be random, hence the recursion.
    if (const Node* choices = random ? random->Find("configs") : nullptr)
        return std::ranges::any_of(choices->Items(),
                                   [](const Node& choice) { return IsBubble(choice["tile"].Text()); });
    // For other templates an inactive instance is asked for its CoinTile, and it is destroyed
    // before returning so that instances do not pile up in the world.
    SceneObject& tile = made.InstantiateInactive();
    const bool isBubble = tile.Get<CoinTile>() != nullptr;
    tile.Destroy();
    return isBubble;
}

using ContentCampaign = GameTest;

TEST_F(ContentCampaign, EveryThingIsSureToBeMetInSomeLevel) {
    Things met;
    // Drawn things are left out, since a player could miss them in run after run.
    for (const LevelConfig* level : *Res::Instance().levelConfigs) met.merge(CourseOf(*level).named);

    // The form wraps a name the way ThingsIn records it: "WindStart" is looked up as
    // "MessageBroadcast.Broadcast(WindStart)". It is a parameter rather than a constant, so fmt
    // has to take it as a runtime format.
    const auto expectMet = [&met](std::initializer_list<const char*> names, fmt::string_view form = "{}") {
        for (const char* name : names) EXPECT_TRUE(met.contains(fmt::format(fmt::runtime(form), name))) << name;
    };
    // A hyphen does not mark a variant, so "Crate-SD" has to be met in its own right beside
    // "Crate".
    expectMet({"Crate", "CrateThin", "Crate-SD", "CrateDebris", "Pickup1", "Pickup10", "Group"});
    expectMet({"RandCoin", "RandCrate", "RandBubble", "RandWeapon"});
    expectMet({"BumpTile", "CoinTile1", "CoinTile3", "CoinTile5", "CoinTileGem"});
    expectMet({"PowerupTile", "FireballTile", "BombTile", "GiantTile"});
    expectMet({"Spring", "SpringSide", "SpringDown", "SpringLock", "BoostTile", "Corrector"});
    expectMet({"Pit", "PitBrambles", "Drum", "Slime", "CheckpointFlag", "fakeTime"});
    expectMet({"Laser", "LaserDown", "LaserShort", "LaserMove", "LaserMoveRound"});
    expectMet({"Robot", "RobotS", "RobotFly", "RobotFlyAcross", "RobotGuard", "RobotHelmet"});
    expectMet({"PickupReset", "WindStart", "WindStop", "FlyDisable", "FlyEnable"}, "MessageBroadcast.Broadcast({})");
    expectMet({"Shoot", "Shoot_R", "ShootCurve", "ShootCurveDown", "WarningMultiShoot", "Follow", "ShootNL",
               "ShootNL_R", "ShootCurveNL", "ShootCurveDownNL", "AimShoot", "AimShootRand", "AimMultiShoot",
               "AimMultiShootCurve", "AimMultiRandShootCurve"},
              "BulletSpawn.{}");
}

TEST_F(ContentCampaign, NoDangerIsDrawnBeforeALevelHasTaughtIt) {
    constexpr std::string_view dangers[] = {"Robot", "Pit", "Slime", "Laser", "BulletSpawn"};
    // Carries over from level to level, so the order of the levels in the table decides what has
    // been taught.
    Things taught;
    for (const LevelConfig* level : *Res::Instance().levelConfigs) {
        Course course = CourseOf(*level);
        // Merged before the drawn things are checked: a level may draw a danger that it also names
        // itself.
        taught.merge(course.named);
        for (const std::string& thing : course.drawn) {
            const auto isItsKind = [&thing](std::string_view kind) { return thing.starts_with(kind); };
            // The prefix decides what is a danger, but the full name has to be taught. Having met
            // "Robot" does not allow "RobotFly" to be drawn, while a crate passes untaught.
            EXPECT_TRUE(taught.contains(thing) || std::ranges::none_of(dangers, isItsKind))
                << level->name << " may draw " << thing;
        }
    }
}

// It makes the hero safe for the rest of the run.
TEST_F(ContentCampaign, GiantComesOnceAndLate) {
    std::vector<int> chapters;
    for (const std::string& name : TheConfigs<LevelConfig>().Names()) {
        const LevelConfig& level = TheConfigs<LevelConfig>().Named(name);
        const Course course = CourseOf(level);
        EXPECT_FALSE(course.drawn.contains("GiantTile")) << name;
        // Each level that names the tile adds an entry, so a second level in the same chapter
        // would give {3, 3} and fail below.
        if (course.named.contains("GiantTile")) chapters.push_back(level.chapter);
    }
    EXPECT_EQ(chapters, std::vector{3});
}

// Running into a bubble takes nothing from it and throws the hero back, again and again: one that a runner meets on the
// ground would hold a player who does not dash there until the energy ran out, and a revival would put it back there.
TEST_F(ContentCampaign, NoBubbleStandsInTheWayOfAHeroWhoOnlyRuns) {
    // The underside of a bubble must be no lower than -5 + 1.4 = -3.6, so its centre must be at
    // -2.7 or higher. One at -3 reaches down to -3.9 and fails; one at -2 reaches -2.9 and passes.
    constexpr float ground = -5, bodyHeight = 1.4f, bubbleHalfHeight = 0.9f;
    // Levels share chunks and chunks share tiles. These sets keep a chunk from being checked twice
    // and a template from being instantiated again to learn its kind.
    std::set<std::string> bubbles, others, checked;
    for (const std::string& name : TheConfigs<LevelConfig>().Names()) {
        for (const ChunkData* chunk : ChunksOf(TheConfigs<LevelConfig>().Named(name))) {
            if (!checked.insert(chunk->name).second) continue;
            for (const ChunkTileData& tiles : chunk->chunkTiles) {
                if (others.contains(tiles.name)) continue;
                // A name not met before is sorted into one of the two sets here, and the next line
                // then passes over what is not a bubble.
                if (!bubbles.contains(tiles.name)) (IsBubble(tiles.name) ? bubbles : others).insert(tiles.name);
                if (!bubbles.contains(tiles.name)) continue;
                for (const Vec2 place : tiles.posList)
                    EXPECT_GE(place.y - bubbleHalfHeight, ground + bodyHeight)
                        << chunk->name << " has " << tiles.name << " at column " << place.x;
            }
        }
    }
    // If no tile were recognised as a bubble, the loops above would check nothing and still pass.
    EXPECT_FALSE(bubbles.empty());
}

}  // namespace
