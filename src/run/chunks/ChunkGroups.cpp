/*
 * Turns the bracketed areas of a chunk's picture into group tiles. `GroupAreas` finds the areas,
 * and `AddGroups` then defines a template for each one, with its size and its members' names, and
 * puts it into the chunk. The chunk's ordinary tiles must be in place by then, since the members
 * are looked up among them. Bad input is reported through `source.Fail`.
 */
#include "run/chunks/ChunkGroups.h"

#include <fmt/ranges.h>

#include "engine/content/Templates.h"
#include "run/chunks/ChunkPicture.h"
#include "run/chunks/Legend.h"

namespace {

constexpr std::string_view coinSign = "o";

/// Brackets in one row take in the level's whole height.
Rect AreaBetween(Vec2 first, Vec2 last) {
    // Half a cell is added on each side to take in whole cells: brackets at x 2 and 5 span 1.5 to
    // 5.5.
    const Rect cells{glm::min(first, last) - 0.5f, glm::max(first, last) + 0.5f};
    if (first.y != last.y) return cells;
    return {{cells.min.x, ChunkPicture::groundY}, {cells.max.x, ChunkPicture::groundY + ChunkPicture::height}};
}

/// A group takes in every tile whose name begins with a member's, but counts only exact names: so list the variants
/// too.
std::vector<std::string> MemberNames(const ChunkData& chunk, Rect area, std::string_view signs, const Legend& legend,
                                     const Node& source) {
    std::vector<std::string> prefixes, names;
    for (const char sign : signs) {
        if (!legend.Find(sign)) source.Fail("unknown sign {} in a group", sign);
        prefixes.push_back(legend.Find(sign)->front().name);
    }
    for (const ChunkTileData& tiles : chunk.chunkTiles) {
        const bool isMember =
            std::ranges::any_of(prefixes, [&](const auto& each) { return tiles.name.starts_with(each); });
        // One position inside the area is enough for the tile's name to be listed.
        const bool isInside = std::ranges::any_of(tiles.posList, [&](Vec2 each) { return area.Contains(each); });
        if (isMember && isInside) names.push_back(tiles.name);
    }
    if (names.empty()) source.Fail("the group at column {} has no member", area.min.x + 1);
    return names;
}

void DefineGroup(const std::string& name, Vec2 size, const std::vector<std::string>& members, const Node& source) {
    constexpr auto text =
        "{{name: {}, like: Group, with: {{TileController: {{length: {}}}, BoxCollider: {{size: [{}, {}]}}, "
        "GroupController: {{tileNameList: {}}}}}}}";
    // The doubled braces come out as single ones, and the names are formatted as a quoted list in
    // square brackets. The width serves as both the tile's length and the collider's width.
    App().Use<Templates>().Define(
        Node::Parse(fmt::format(text, name, size.x, size.x, size.y, members), source.Where()));
}

}  // namespace

std::vector<Rect> GroupAreas(const ChunkPicture& picture, const Node& source) {
    std::vector<Vec2> starts, ends;
    for (const auto& [sign, cell] : picture.marks) {
        if (sign == Legend::groupStart) starts.push_back(cell);
        if (sign == Legend::groupEnd) ends.push_back(cell);
    }
    if (starts.size() != ends.size()) source.Fail("the brackets do not pair up");

    std::vector<Rect> areas;
    // Brackets pair by their order in `marks`, the first start with the first end.
    std::ranges::transform(starts, ends, std::back_inserter(areas), AreaBetween);
    return areas;
}

void AddGroups(ChunkData& chunk, std::span<const Rect> areas, std::span<const std::string> members,
               const Legend& legend, const Node& source) {
    if (members.size() > areas.size()) source.Fail("there are more groups than pairs of brackets");
    std::vector<ChunkTileData> groups;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string name = fmt::format("Group.{}.{}", chunk.name, i);
        // Areas beyond the listed members become coin groups.
        const std::string_view signs = i < members.size() ? members[i] : coinSign;
        DefineGroup(name, areas[i].Size(), MemberNames(chunk, areas[i], signs, legend, source), source);
        // Groups wait in a list of their own, so that `MemberNames` does not come across those
        // already made.
        groups.push_back({name, {areas[i].min}});
    }
    // A group hears only of tiles that are spawned after it.
    chunk.chunkTiles.insert(chunk.chunkTiles.begin(), groups.begin(), groups.end());
}
