#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "run/chunks/ChunkData.h"

class Node;

/// The picture of a chunk: one character to a unit, its last row standing on the ground.
struct ChunkPicture {
    static constexpr int height = 10;
    static constexpr float groundY = -5;

    struct Mark {
        char sign;
        Vec2 cell;  ///< The centre.
    };

    explicit ChunkPicture(const Node& text);

    std::vector<Mark> marks;  ///< From left to right.
    int width = 0;
};

/// One tile that a sign stands for.
struct SignTile {
    /// Where it goes for a sign in the cell with this centre.
    Vec2 PlaceIn(Vec2 cell) const { return Vec2(cell.x, y.value_or(cell.y)) + offset; }

    std::string name;  ///< Its template.
    Vec2 offset{0, 0};
    std::optional<float> y;  ///< A height that it has whichever row the sign is in.
};

/// What the characters of a chunk's picture mean; see content/chunks/README.md.
class Legend {
public:
    static constexpr char groupStart = '[';
    static constexpr char groupEnd = ']';
    static bool IsBlank(char sign) { return sign == '.' || sign == ' '; }

    /// Its own signs hide those of `outer`, which must outlive it.
    explicit Legend(const Legend* outer = nullptr) : outer(outer) {}

    /// Reads a map of signs. Those that vary a template become templates, whose names end in `scope` and the sign.
    void Add(const Node& entries, std::string_view scope);
    /// Null for an unknown sign.
    const std::vector<SignTile>* Find(char sign) const;

private:
    const Legend* outer;
    std::map<char, std::vector<SignTile>> signs;
};

/// All chunks of content/chunks. They are read on first use, and stay where they are for as long as the application.
/// Reading a chunk turns its own signs and its groups into templates, so each is read once.
class ChunkPool : public Service {
public:
    ChunkPool();

    /// Reads one more chunk, or a list of them.
    void Add(const Node& source);
    /// Null when there is none of that name.
    const ChunkData* Find(std::string_view name) const;
    const std::deque<ChunkData>& All() const { return chunkDatas; }

private:
    Legend legend;
    std::deque<ChunkData> chunkDatas;
    StringMap<const ChunkData*> chunkDataDict;
};

inline ChunkPool& TheChunks() {
    return App().Use<ChunkPool>();
}
