/*
 * Reads a text style that is given by name or as a map. A name is looked up in the styles file,
 * and a map's base is applied before its own fields, so the style nearest the reader wins.
 */
#include "engine/text/TextStyle.h"

#include "engine/content/Content.h"

namespace {

constexpr std::string_view stylesFile = "text_styles.yaml";
constexpr int deepestNesting = 16;

struct AuthoredStyle : TextStyle {
    static void Describe(Type<AuthoredStyle>& type) {
        type.Field("like", &AuthoredStyle::like)
            .Field("typeface", &TextStyle::typeface)
            .Field("size", &TextStyle::size)
            .Field("color", &TextStyle::color)
            .Field("ink", &TextStyle::ink)
            .Field("weight", &TextStyle::weight)
            .Field("outline", &TextStyle::outline)
            .Field("shadow", &TextStyle::shadow)
            .Field("tracking", &TextStyle::tracking)
            .Field("lineSpacing", &TextStyle::lineSpacing);
    }

    std::string like;
};

void Apply(const Node& node, AuthoredStyle& style, int depth) {
    // Both following a name and following `like` add one, so each named base costs two levels.
    // Styles that lead back to themselves end here in an error instead of recursing without end.
    if (depth > deepestNesting) node.Fail("this text style is like itself");
    if (node.IsScalar()) {
        const Node* named = TheContent().File(stylesFile).Find(node.Text());
        if (!named) node.Fail("unknown text style {}", node.Text());
        return Apply(*named, style, depth + 1);
    }
    if (const Node* base = node.Find("like")) Apply(*base, style, depth + 1);
    ReadFields(node, style, nullptr);
}

}  // namespace

TextStyle Reader<TextStyle>::Read(const Node& node) {
    AuthoredStyle style;
    Apply(node, style, 0);
    // Only the TextStyle part is returned; `like` is dropped.
    return style;
}
