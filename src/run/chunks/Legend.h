#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

class Node;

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
