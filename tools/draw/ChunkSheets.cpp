/*
 * Draws chunks of tiles in rows, either the chunks picked by name or one pass through a level's
 * curve. Page keeps how much of the current row is used, lays captions, marks and tiles into the
 * studio, and shoots a strip when the row is full. EndRow must follow the last chunk, or its row
 * would not reach the sheet.
 */
#include "core/configs/LevelConfig.h"
#include "core/rules/Constants.h"
#include "draw/Sheets.h"
#include "draw/Studio.h"
#include "engine/physics/Collider.h"
#include "engine/pool/Pool.h"
#include "engine/render/Renderer.h"
#include "run/chunks/ChunkPool.h"
#include "run/level/LevelManager.h"

namespace {

constexpr Vec2 view{110, 12.5f};
constexpr float pixelsPerUnit = 18;
// A unit is left free at both ends: rows run from -54 to 54.
constexpr float left = -view.x / 2 + 1, rowLength = view.x - 2;
constexpr float ground = ChunkPicture::groundY, ceiling = ground + ChunkPicture::height;
// Strips are 225 pixels tall, so a sheet is full after seven, at 1575.
constexpr int tallestChunkSheet = 1500;
constexpr int columnsPerRule = 10;
constexpr float settlingTime = 0.1f;

constexpr Color slabColor{0.25f, 0.18f, 0.2f}, chunkColor{1, 1, 1, 0.2f}, ruleColor{0, 0, 0, 0.12f};
constexpr Color groupColor{1, 0.9f, 0.2f, 0.25f}, zoneColor{1, 0.45f, 0.4f};

struct Entry {
    const ChunkData* chunk;
    float gap;
    std::string caption;
};

/// An event zone shows nothing in the game: name it by its sign, which ends the name of a sign's template.
std::string ZoneCaption(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1, 1);
}

/// Lays chunks like words on a page. Only one that is longer than a row is broken.
class Page {
public:
    explicit Page(Studio& studio) : studio(studio) {}

    void Add(const Entry& entry) {
        if (used > 0 && used + entry.gap + entry.chunk->length > rowLength) EndRow();
        // A chunk of 150 after a gap of 3 starts at 3 and overruns the row of 108. The strip is
        // shot, and the chunk is laid again from -105, so that its rest shows and 45 of the new
        // row is used.
        for (used += entry.gap;; used -= rowLength) {
            Lay(entry, left + used);
            if (used + entry.chunk->length <= rowLength) break;
            Shoot();
        }
        used += entry.chunk->length;
    }

    void EndRow() {
        if (std::exchange(used, 0) > 0) Shoot();
    }

private:
    void Shoot() {
        studio.Fill({-view / 2.0f, {view.x / 2, ground}}, slabColor, SortingLayer::Ground);
        studio.Fill({{-view.x / 2, ceiling}, view / 2.0f}, slabColor, SortingLayer::Ground);
        studio.Wait(settlingTime);
        studio.ShootStrip();
        // Tiles come from a pool and not from the studio's props, so shooting the strip does not
        // clear them.
        for (SceneObject* tile : Pool::Named("Tiles").Spawned()) Despawn(*tile);
    }

    void Lay(const Entry& entry, float origin) {
        const float end = origin + entry.chunk->length;
        studio.Caption(entry.caption, {std::max(origin, left), ceiling + 0.6f}, 0.9f);
        studio.Fill({{origin, ground}, {end, ceiling}}, chunkColor);
        for (int column = 0; column < RoundToInt(entry.chunk->length); column += columnsPerRule)
            studio.Fill(Rect::Around({origin + static_cast<float>(column), 0}, {0.1f, ceiling - ground}), ruleColor);
        for (const ChunkTileData& tiles : entry.chunk->chunkTiles)
            for (const Vec2 place : tiles.posList) LayTile(tiles.name, place + Vec2(origin, 0));
    }

    void LayTile(const std::string& name, Vec2 place) {
        // The part of a broken chunk that falls outside the view is laid with another strip.
        if (std::abs(place.x) > view.x / 2) return;
        const SceneObject* tile = LevelManager::Instance().SpawnTile(name, place);
        if (name.starts_with("Group")) {
            studio.Fill({place, place + tile->Need<Collider>().Bounds().Size()}, groupColor);
        } else if (!tile->GetInChildren<Renderer>() && !name.starts_with("Rand")) {
            studio.Caption(ZoneCaption(name), place - Vec2(0.4f, 0), 1.2f, zoneColor);
        }
    }

    Studio& studio;
    float used = 0;
};

std::vector<Entry> FollowCurve(const LevelConfig& level) {
    ChunkBuckets buckets(level.chunkNamePrefix, level.chunkLevels);
    for (const ChunkData& chunk : TheChunks().All())
        if (buckets.Claims(chunk)) buckets.Add(chunk);

    std::vector<Entry> entries;
    std::map<int, int> taken;
    float gap = 0;
    for (const int value : level.curveLevels) {
        const CurveEntry step{value};
        // A value that names no chunk draws from its bucket, and its draws count from 0: the
        // second time a curve holds such a value 5, it asks for FreshOf(5, 1).
        const ChunkData* chunk = step.NamesChunk() ? buckets.Named(step) : buckets.FreshOf(value, taken[value]++);
        if (!chunk) throw std::runtime_error(fmt::format("level {} has no chunk for {}", level.name, value));
        if (!step.NamesChunk()) buckets.MarkUsed(value, *chunk);
        // The previous chunk sets the gap. The first chunk, or one after a `nextInterval` of 0,
        // uses its own interval.
        entries.push_back({chunk, gap == 0 ? chunk->interval : gap, chunk->name + (step.NamesChunk() ? "" : " drawn")});
        gap = chunk->nextInterval;
    }
    return entries;
}

}  // namespace

void DrawChunks(const std::string& folder, std::span<const std::string> prefixes) {
    constexpr float gap = 3;
    Studio studio(0, view, pixelsPerUnit);
    std::vector<const ChunkData*> chunks;
    for (const ChunkData& chunk : TheChunks().All()) {
        const auto fits = [&chunk](const std::string& prefix) { return chunk.name.starts_with(prefix); };
        if (prefixes.empty() || std::ranges::any_of(prefixes, fits)) chunks.push_back(&chunk);
    }
    std::ranges::sort(chunks, {}, &ChunkData::name);

    Page page(studio);
    int sheets = 0;
    const auto save = [&] { studio.Save(fmt::format("{}/chunks-{}.png", folder, ++sheets)); };
    for (const ChunkData* chunk : chunks) {
        page.Add({chunk, gap, chunk->name});
        // A row still being filled is not lost: its strip goes to the next sheet.
        if (studio.SheetHeight() >= tallestChunkSheet) save();
    }
    page.EndRow();
    save();
}

void DrawLevel(const std::string& folder, int levelIndex) {
    Studio studio(levelIndex, view, pixelsPerUnit);
    Page page(studio);
    // The config is that of the run which the studio has entered, so the studio must be built
    // first.
    for (const Entry& entry : FollowCurve(LevelManager::Instance().Config())) page.Add(entry);
    page.EndRow();
    const bool isEndless = levelIndex == MyDebug::endlessLevelIndex;
    // Index 6 gives level-07.png.
    studio.Save(fmt::format("{}/level-{}.png", folder, isEndless ? "endless" : fmt::format("{:02}", levelIndex + 1)));
}
