// From the text of content/chunks to the tiles of each chunk: the picture, what its signs mean, its groups, and the
// pool that holds the results.

#include "run/chunks/ChunkPool.h"

#include <fmt/ranges.h>

#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/content/Template.h"
#include "engine/content/Templates.h"
#include "engine/content/Type.h"

// The shape is checked first, because the loops index every row by the width of the first. Marks
// come out column by column, and from the ground up within a column; GroupAreas pairs brackets in
// that order.
ChunkPicture::ChunkPicture(const Node& text) {
    const auto rows = Split(Trim(text.Text()), '\n');
    const int rowCount = static_cast<int>(rows.size());
    if (rowCount > height) text.Fail("a map has {} rows at most", height);
    width = static_cast<int>(rows.front().size());
    for (const std::string_view row : rows)
        if (std::ssize(row) != width) text.Fail("the row {} is not as long as the first", row);

    for (int column = 0; column < width; ++column) {
        for (int level = 0; level < rowCount; ++level) {
            // The first row of the text is the highest: with 4 rows, level 0 reads rows[3]. A sign
            // in column 2 there has its centre at (2.5, -4.5).
            const char sign = rows[rowCount - 1 - level][column];
            if (!Legend::IsBlank(sign)) marks.push_back({sign, Vec2(column, level) + Vec2(0.5f, groundY + 0.5f)});
        }
    }
}

namespace {

Node Scalar(const Node& near, std::string text) {
    return near.Derive(Node::Kind::Scalar, std::move(text));
}

Node MapOf(std::string key, const Node& value) {
    Node map = value.Derive(Node::Kind::Map);
    map.Set(std::move(key), value);
    return map;
}

/// Spells out the short form of an event zone, `on: calls`.
void ExpandZone(Node& object, const Node& calls) {
    if (!object.Find("like")) object.Set("like", Scalar(calls, "EventZone"));
    // Starts from the components already there, so that the trigger joins them instead of
    // replacing the whole `with`.
    Node components = object.Find("with") ? object["with"] : object.Derive(Node::Kind::Map);
    components.Set("MyEventTrigger", MapOf("eventHandler", calls));
    object.Set("with", components);
}

/// Makes a template of a sign's changes to another. Its name begins with that one's, so marks in names still hold.
std::string DefineVariant(const Node& meaning, std::string_view suffix) {
    // Edits a copy, since ReadTile still reads `offset` and `y` from the meaning itself. Those two
    // place a tile and are no part of a template, and `on` comes back in its long form.
    Node object = meaning;
    for (const char* key : {"offset", "y", "on"}) object.Erase(key);
    if (const Node* calls = meaning.Find("on")) ExpandZone(object, *calls);
    // A lone entry is taken to be `like`, so there is nothing to vary: `{like: Coin, y: 2}` ends
    // here as Coin. This must follow ExpandZone, which can add entries.
    if (std::ssize(object.Entries()) == 1) return Read<Template>(object["like"]).Name();

    // A name that the author gave is kept. Otherwise the first meaning of sign c in the scope
    // `legend`, made like Coin, is named Coin.legend.c0.
    if (!object.Find("name")) object.Set("name", Scalar(object, fmt::format("{}.{}", object["like"].Text(), suffix)));
    App().Use<Templates>().Define(object);
    return object["name"].Text();
}

SignTile ReadTile(const Node& meaning, std::string_view suffix) {
    if (!meaning.IsMap()) return {.name = Read<Template>(meaning).Name()};
    SignTile tile{.name = DefineVariant(meaning, suffix)};
    if (const Node* offset = meaning.Find("offset")) ReadInto(*offset, tile.offset);
    if (const Node* y = meaning.Find("y")) ReadInto(*y, tile.y);
    return tile;
}

// Size counts bytes, so a character that takes several in UTF-8 is refused too. Blanks and
// brackets are reserved because a blank leaves no mark and Paint skips brackets.
char ReadSign(const Node& entry) {
    const std::string& key = entry.Key();
    if (key.size() != 1) entry.Fail("the sign {} is not one character", key);
    if (Legend::IsBlank(key[0]) || key[0] == Legend::groupStart || key[0] == Legend::groupEnd)
        entry.Fail("the sign {} is reserved", key);
    return key[0];
}

}  // namespace

void Legend::Add(const Node& entries, std::string_view scope) {
    for (const Node& entry : entries.Entries()) {
        // Only this legend's own signs are checked, so a chunk may give a new meaning to a sign of
        // the outer one.
        const auto [slot, isNew] = signs.try_emplace(ReadSign(entry));
        if (!isNew) entry.Fail("the sign {} is taken", entry.Key());
        auto& [sign, tiles] = *slot;
        for (const Node& meaning : entry.IsList() ? entry.Items() : std::span(&entry, 1)) {
            if (meaning.IsNull()) meaning.Fail("the sign {} has no template", sign);
            // The index counts the sign's tiles so far, which keeps the names of a list apart: in
            // the scope Rain07, sign a yields the suffixes Rain07.a0 and then Rain07.a1.
            tiles.push_back(ReadTile(meaning, fmt::format("{}.{}{}", scope, sign, tiles.size())));
        }
    }
}

const std::vector<SignTile>* Legend::Find(char sign) const {
    if (const auto found = signs.find(sign); found != signs.end()) return &found->second;
    return outer ? outer->Find(sign) : nullptr;
}

namespace {

constexpr std::string_view coinSign = "o";

/// Brackets in one row take in the level's whole height.
Rect AreaBetween(Vec2 first, Vec2 last) {
    // Centres grow by half a cell each way, so the brackets' own cells count. Brackets in columns
    // 2 and 5 of one row give x from 2 to 6, and y from -5 to 5.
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
        // Only the first tile of a sign lends its name as a prefix.
        prefixes.push_back(legend.Find(sign)->front().name);
    }
    for (const ChunkTileData& tiles : chunk.chunkTiles) {
        const bool isMember =
            std::ranges::any_of(prefixes, [&](const auto& each) { return tiles.name.starts_with(each); });
        // One position within the area is enough. A name has a single entry in chunkTiles, so it
        // is listed once.
        const bool isInside = std::ranges::any_of(tiles.posList, [&](Vec2 each) { return area.Contains(each); });
        if (isMember && isInside) names.push_back(tiles.name);
    }
    // Columns are reported from 1: an area that begins at x = 2 is column 3.
    if (names.empty()) source.Fail("the group at column {} has no member", area.min.x + 1);
    return names;
}

void DefineGroup(const std::string& name, Vec2 size, const std::vector<std::string>& members, const Node& source) {
    // Doubled braces come out as single ones, and fmt writes the vector as a bracketed list of
    // quoted names, so the result parses as a node.
    constexpr auto text =
        "{{name: {}, like: Group, with: {{TileController: {{length: {}}}, BoxCollider: {{size: [{}, {}]}}, "
        "GroupController: {{tileNameList: {}}}}}}}";
    App().Use<Templates>().Define(
        Node::Parse(fmt::format(text, name, size.x, size.x, size.y, members), source.Where()));
}

/// The area between each pair of brackets in a picture, from left to right. Errors blame `source`.
std::vector<Rect> GroupAreas(const ChunkPicture& picture, const Node& source) {
    std::vector<Vec2> starts, ends;
    for (const auto& [sign, cell] : picture.marks) {
        if (sign == Legend::groupStart) starts.push_back(cell);
        if (sign == Legend::groupEnd) ends.push_back(cell);
    }
    if (starts.size() != ends.size()) source.Fail("the brackets do not pair up");

    std::vector<Rect> areas;
    // Pairs brackets by order alone, the first start with the first end. The counts must be equal,
    // as transform stops at the shorter range.
    std::ranges::transform(starts, ends, std::back_inserter(areas), AreaBetween);
    return areas;
}

/// Gives a chunk a perfect group for each area. `members` holds each group's signs; one without is made of coins.
void AddGroups(ChunkData& chunk, std::span<const Rect> areas, std::span<const std::string> members,
               const Legend& legend, const Node& source) {
    if (members.size() > areas.size()) source.Fail("there are more groups than pairs of brackets");
    // Gathered apart, so that MemberNames finds only the painted tiles while it searches the
    // chunk.
    std::vector<ChunkTileData> groups;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string name = fmt::format("Group.{}.{}", chunk.name, i);
        const std::string_view signs = i < members.size() ? members[i] : coinSign;
        DefineGroup(name, areas[i].Size(), MemberNames(chunk, areas[i], signs, legend, source), source);
        groups.push_back({name, {areas[i].min}});
    }
    // A group hears only of tiles that are spawned after it.
    chunk.chunkTiles.insert(chunk.chunkTiles.begin(), groups.begin(), groups.end());
}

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
    // Rain07 passes: its first digit is at 4 and the next at 5. 7Rain, Rain and Rain7 fail, and
    // nothing after the first two digits is looked at.
    const std::size_t first = text.find_first_of(digits);
    if (first == 0 || first == std::string::npos || text.find_first_of(digits, first + 1) != first + 1)
        name.Fail("the name {} needs a prefix and then the two digits of its bucket", text);
}

void AddTile(ChunkData& chunk, const std::string& name, Vec2 position) {
    auto entry = std::ranges::find(chunk.chunkTiles, name, &ChunkTileData::name);
    if (entry == chunk.chunkTiles.end()) entry = chunk.chunkTiles.insert(entry, {.name = name});
    // Keeps positions in order of x, since an offset or the second picture can bring a tile
    // further left than the last. Equal ones keep their order of arrival.
    entry->posList.insert(std::ranges::upper_bound(entry->posList, position.x, {}, [](Vec2 each) { return each.x; }),
                          position);
    chunk.hasPowerupTile |= Contains(name, "PowerupTile");
}

/// Adds a picture's tiles, and the areas between its brackets.
void Paint(ChunkData& chunk, const Node& text, const Legend& legend, std::vector<Rect>& groupAreas) {
    const ChunkPicture picture(text);
    // An authored length can only lengthen the chunk: with a picture 16 wide, 20 stays 20 but 12
    // becomes 16.
    chunk.length = std::max(chunk.length, static_cast<float>(picture.width));
    for (const auto& [sign, cell] : picture.marks) {
        if (sign == Legend::groupStart || sign == Legend::groupEnd) continue;
        const std::vector<SignTile>* tiles = legend.Find(sign);
        if (!tiles) text.Fail("unknown sign {}", sign);
        for (const SignTile& tile : *tiles) AddTile(chunk, tile.name, tile.PlaceIn(cell));
    }
    std::ranges::copy(GroupAreas(picture, text), std::back_inserter(groupAreas));
}

/// Turns an authored chunk into its tiles.
ChunkData ReadChunk(const Node& source, const Legend& sharedLegend) {
    AuthoredChunk chunk = Read<AuthoredChunk>(source);
    CheckName(source["name"]);
    Legend legend(&sharedLegend);
    legend.Add(chunk.signs, chunk.name);

    std::vector<Rect> groupAreas;
    Paint(chunk, chunk.map, legend, groupAreas);
    if (chunk.over) Paint(chunk, *chunk.over, legend, groupAreas);
    // Has to come after both pictures, since MemberNames looks among the tiles already placed. The
    // areas of `map` precede those of `over`, and `groups` is matched in that order.
    AddGroups(chunk, groupAreas, chunk.groups, legend, source);
    // Only the ChunkData part is returned, which leaves the nodes behind.
    return chunk;
}

}  // namespace

// What is read holds nothing of its files, which would otherwise stay parsed for as long as the application.
ChunkPool::ChunkPool() {
    constexpr std::string_view legendFolder = "chunks/legend/";
    Content& content = TheContent();
    // All files fill one legend, so a sign may appear in only one of them. They come before the
    // first chunk, whose picture could otherwise hold unknown signs.
    for (const std::string& path : content.Files(legendFolder)) legend.Add(content.File(path), "legend");
    for (const std::string& path : content.Files("chunks"))
        if (!path.starts_with(legendFolder)) Add(content.File(path));
    for (const std::string& path : content.Files("chunks")) content.Forget(path);
}

void ChunkPool::Add(const Node& source) {
    for (const Node& chunk : source.IsMap() ? std::span(&source, 1) : source.Items()) {
        const Node& name = chunk["name"];
        // Checked before ReadChunk, which defines templates named after the chunk.
        if (Find(name.Text())) name.Fail("there is a chunk {} already", name.Text());
        chunkDatas.push_back(ReadChunk(chunk, legend));
        // The pointer stays good as chunks are added, because push_back on a deque does not move
        // its elements.
        chunkDataDict.emplace(name.Text(), &chunkDatas.back());
    }
}

const ChunkData* ChunkPool::Find(std::string_view name) const {
    const auto found = chunkDataDict.find(name);
    return found == chunkDataDict.end() ? nullptr : found->second;
}
