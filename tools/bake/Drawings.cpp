/*
 * Joins SVG files into one document and collects the settings of the sprites in them. Each file is
 * parsed, walked and rewritten in memory, and its text is then appended to the document. The walk
 * notes ids and the references to them, and turns sprite symbols into plain groups. All files
 * share one set of ids, so references are checked only at the end, when each file has been added.
 * Any problem throws with the place of the element at fault.
 */
#include "Drawings.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "Element.h"
#include "engine/render/AtlasFile.h"

namespace {

constexpr double defaultUnit = 72, defaultScale = 1.5;
// Shapes inherit the round joins and caps unless they set their own.
constexpr const char* documentStart =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
    R"( stroke-linejoin="round" stroke-linecap="round">)";

/// A sprite's settings: what its symbol says, or else the root of its file.
struct Settings {
    const Element& symbol;
    const Element& root;

    // Decided for each setting apart, so a symbol may override one and take the others from its
    // root.
    const Element& Holder(const std::string& name) const { return symbol.Attribute(name) ? symbol : root; }

    bool IsOn(const std::string& name, const std::string& on, const std::string& off) const {
        const std::string value = Holder(name).Attribute(name).value_or(off);
        if (value != on && value != off) Holder(name).Fail(fmt::format(R"({} must be "{}" or "{}")", name, on, off));
        return value == on;
    }
};

template <std::size_t count>
std::array<double, count> Numbers(const Element& element, const std::string& name, std::array<double, count> numbers) {
    std::optional<std::string> text = element.Attribute(name);
    // Without the attribute the values passed in serve as defaults.
    if (!text) return numbers;
    std::ranges::replace(*text, ',', ' ');
    std::istringstream stream(*text);
    for (double& number : numbers) stream >> number;
    // Too few numbers fail the stream, and anything left over lands in rest. For four numbers
    // "1,2,3" fails the first way and "1 2 3 4 5" the second; for one number "72px" fails on "px".
    if (std::string rest; !stream || stream >> rest) element.Fail(fmt::format("{} must be {} number(s)", name, count));
    return numbers;
}

void Check(const SpriteSource& sprite, const Element& symbol) {
    const auto [left, top, right, bottom] = sprite.slice;
    if (sprite.name.empty() || sprite.name.size() >= AtlasFile::nameCapacity)
        symbol.Fail(fmt::format("a sprite needs an id of under {} characters", AtlasFile::nameCapacity));
    if (sprite.width <= 0 || sprite.height <= 0) symbol.Fail("a sprite needs a viewBox with a width and a height");
    if (sprite.unit <= 0 || sprite.scale <= 0) symbol.Fail("data-unit and data-scale must be above 0");
    if (std::ranges::min(sprite.slice) < 0 || left + right > sprite.width || top + bottom > sprite.height)
        symbol.Fail("data-slice does not fit in the viewBox");
}

SpriteSource ReadSprite(const Settings& settings) {
    // A missing viewBox becomes four zeros, which Check then rejects for having no width.
    const auto [x, y, width, height] = Numbers<4>(settings.symbol, "viewBox", {});
    const SpriteSource sprite{.name = settings.symbol.Attribute("id").value_or(""),
                              .place = settings.symbol.Place(),
                              .x = x,
                              .y = y,
                              .width = width,
                              .height = height,
                              .unit = Numbers<1>(settings.Holder("data-unit"), "data-unit", {defaultUnit})[0],
                              .scale = Numbers<1>(settings.Holder("data-scale"), "data-scale", {defaultScale})[0],
                              .slice = Numbers<4>(settings.Holder("data-slice"), "data-slice", {}),
                              .opaque = settings.IsOn("data-opaque", "true", "false"),
                              .tiles = settings.IsOn("data-tile", "x", "none")};
    Check(sprite, settings.symbol);
    return sprite;
}

/// The id that an attribute points at, as in href="#id" or fill="url(#id)".
std::optional<std::string> Target(const std::string& name, const std::string& value) {
    // An href without "#" comes back whole, so a link to another file fails in Finish as an
    // unknown id.
    if (name == "href") return value.starts_with('#') ? value.substr(1) : value;
    const std::string opening = "url(#";
    const std::size_t found = value.find(opening);
    if (found == std::string::npos) return std::nullopt;
    const std::size_t start = found + opening.size();
    // For "url(#shade)" the id starts at 5 and the bracket is at 10, which leaves the five letters
    // of "shade".
    return value.substr(start, value.find(')', start) - start);
}

class Joiner {
public:
    void Add(const Element& root) {
        if (root.Name() != "svg") root.Fail("the root element must be <svg>");
        // The walk comes before the renaming and the text, since it both checks the elements and
        // rewrites the symbols.
        Visit(root, root);
        // A sprite inside <defs> could not be drawn by its id. Nothing else is drawn, so opening them up is harmless.
        for (const Element& child : root.Children())
            if (child.Name() == "defs") child.Rename("g");
        root.Rename("g");
        drawings.document += root.Text();
    }

    // Call it once, after the last Add, because it closes the document.
    Drawings Finish() {
        for (const auto& [id, user] : uses)
            if (!places.contains(id)) user.Fail(fmt::format(R"(nothing has the id "{}")", id));
        drawings.document += "</svg>";
        return drawings;
    }

private:
    void Visit(const Element& element, const Element& root) {
        const std::string kind = element.Name();
        if (kind == "filter" || kind == "image") element.Fail(fmt::format("<{}> cannot be baked", kind));
        NoteIds(element);
        if (kind == "symbol") AddSymbol(element, root);
        // Children() returns a finished list, so wrapping one child does not cut the loop off from
        // its siblings.
        for (const Element& child : element.Children()) Visit(child, root);
    }

    void NoteIds(const Element& element) {
        for (const std::string& name : element.AttributeNames()) {
            const std::string value = *element.Attribute(name);
            if (const auto id = Target(name, value)) uses.emplace_back(*id, element);
            // A failed emplace leaves the first place stored, and the message can then name both.
            if (name == "id" && !places.emplace(value, element.Place()).second)
                element.Fail(fmt::format(R"(the id "{}" is already used at {})", value, places[value]));
        }
    }

    void AddSymbol(const Element& symbol, const Element& root) {
        if (symbol.Attribute("class") == "sprite") {
            // Has to read the viewBox before it is removed below.
            const SpriteSource& sprite = drawings.sprites.emplace_back(ReadSprite({symbol, root}));
            // Translucent and masked shapes are drawn only where the document's own coordinates are positive.
            symbol.Wrap("g").Set("transform", fmt::format("translate({} {})", -sprite.x, -sprite.y));
            symbol.Remove("viewBox");
        }
        // SVG clips a symbol to its own area by default.
        if (!symbol.Attribute("viewBox")) symbol.Set("overflow", "visible");
        // A symbol is drawn only through <use>, whereas a group is drawn where it stands.
        if (symbol.Attribute("class") == "sprite") symbol.Rename("g");
    }

    Drawings drawings{documentStart};
    std::map<std::string, std::string> places;
    // Held as elements, which keep their XML document alive, so Finish can still name the line.
    std::vector<std::pair<std::string, Element>> uses;
};

}  // namespace

Drawings ReadDrawings(const std::vector<std::string>& files) {
    Joiner joiner;
    for (const std::string& file : files) joiner.Add(Element::Parse(file));
    return joiner.Finish();
}
