/*
 * Builds the tile lists of a chunk from its authored node. ReadChunk fills an AuthoredChunk,
 * layers the chunk's own signs over the shared legend, paints `map` and then `over`, and adds the
 * groups last. Paint looks each mark up in the legend and passes its tiles to AddTile, while the
 * areas between brackets pile up in one list for AddGroups.
 */
#include "run/chunks/ChunkReader.h"

#include "engine/content/Type.h"
#include "run/chunks/ChunkGroups.h"
#include "run/chunks/ChunkPicture.h"
#include "run/chunks/Legend.h"

namespace {

/// A chunk as it is written.
struct AuthoredChunk : ChunkData {
    static void Describe(Type<AuthoredChunk>& type) {
        type.Required("name", &AuthoredChunk::name)
            .Field("interval", &AuthoredChunk::interval)
            .Field("nextInterval", &AuthoredChunk::nextInterval)
            .Field("length", &AuthoredChunk::length)
            .Field("hasPowerupTile", &AuthoredChunk::hasPowerupTile)
            .Field("minLevel", &AuthoredChunk::minLevel)
            .Field("fakeTime", &AuthoredChunk::fakeTime)
            .Field("chunkType", &AuthoredChunk::chunkType)
            .Field("signs", &AuthoredChunk::signs)
            .Field("groups", &AuthoredChunk::groups)
            .Required("map", &AuthoredChunk::map)
            .Field("over", &AuthoredChunk::over);
    }

    Node signs;
    std::vector<std::string> groups;
    Node map;
    std::optional<Node> over;
};

void CheckName(const Node& name) {
    constexpr std::string_view digits = "0123456789";
    const std::string& text = name.Text();
    // Takes Cave12, where the digits are at 4 and 5, but not Cave1 or Cave1b2, whose second digit
    // is missing or apart.
    const std::size_t first = text.find_first_of(digits);
    if (first == 0 || first == std::string::npos || text.find_first_of(digits, first + 1) != first + 1)
        name.Fail("the name {} needs a prefix and then the two digits of its bucket", text);
}

void AddTile(ChunkData& chunk, const std::string& name, Vec2 position) {
    auto entry = std::ranges::find(chunk.chunkTiles, name, &ChunkTileData::name);
    if (entry == chunk.chunkTiles.end()) entry = chunk.chunkTiles.insert(entry, {.name = name});
    // upper_bound puts a new x behind equal ones: 2 into 1, 2, 3 lands just before the 3.
    entry->posList.insert(std::ranges::upper_bound(entry->posList, position.x, {}, [](Vec2 each) { return each.x; }),
                          position);
    chunk.hasPowerupTile |= Contains(name, "PowerupTile");
}

/// Adds a picture's tiles, and the areas between its brackets.
void Paint(ChunkData& chunk, const Node& text, const Legend& legend, std::vector<Rect>& groupAreas) {
    const ChunkPicture picture(text);
    chunk.length = std::max(chunk.length, static_cast<float>(picture.width));
    for (const auto& [sign, cell] : picture.marks) {
        if (sign == Legend::groupStart || sign == Legend::groupEnd) continue;
        const std::vector<SignTile>* tiles = legend.Find(sign);
        if (!tiles) text.Fail("unknown sign {}", sign);
        for (const SignTile& tile : *tiles) AddTile(chunk, tile.name, tile.PlaceIn(cell));
    }
    std::ranges::copy(GroupAreas(picture, text), std::back_inserter(groupAreas));
}

}  // namespace

ChunkData ReadChunk(const Node& source, const Legend& sharedLegend) {
    AuthoredChunk chunk = Read<AuthoredChunk>(source);
    CheckName(source["name"]);
    // Lives only for this call, and points to the shared legend for signs that the chunk does not
    // define.
    Legend legend(&sharedLegend);
    legend.Add(chunk.signs, chunk.name);

    std::vector<Rect> groupAreas;
    Paint(chunk, chunk.map, legend, groupAreas);
    // Its areas follow those of `map`, and AddGroups matches `groups` to areas by index.
    if (chunk.over) Paint(chunk, *chunk.over, legend, groupAreas);
    AddGroups(chunk, groupAreas, chunk.groups, legend, source);
    // Slices off the authored part, so that the result holds no nodes.
    return chunk;
}
