#pragma once

#include <optional>
#include <string>

#include "engine/text/TextMesh.h"
#include "engine/widgets/Graphic.h"

/// Shows a text in its rectangle. It understands `<size=12>` and `<color=#FFC226>`, and shrinks a text that is too
/// large for the rectangle. It shapes and lays out only when something has changed.
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);
    void Loaded(const Node&) { SuggestSize(); }

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// A size or a colour that was set on the label itself outlasts a change of style.
    const TextStyle& Style() const { return style; }
    void SetStyle(TextStyle value);
    float FontSize() const { return fontSize.value_or(style.size); }
    void SetFontSize(float size);

    /// The room that the text wants at its full size. A label that wraps measures its height at its present width.
    Vec2 PreferredSize();
    float PreferredWidth() { return PreferredSize().x; }

    /// Characters are counted without tags, and with spaces.
    int CharacterCount();
    /// Where a character stands in the object's own space, before its offset.
    Rect CharacterArea(int index);

    void Draw(const Brush& brush) override;

    Alignment align;
    bool wrap = false;
    float shrink = 0.5f;  ///< The smallest share of its size that the text shrinks to; 1 never shrinks it.
    bool rich = true;     ///< Whether it reads tags. Set it before the text.
    int visibleCharacters = std::numeric_limits<int>::max();
    std::vector<Vec2> characterOffsets;  ///< Moves the vertices of each character; empty leaves the text flat.

private:
    /// All that a layout depends on, beside the shaped text and the style.
    struct Frame {
        Vec2 size;
        float alignment, shrink;
        bool wrap;

        bool operator==(const Frame&) const = default;
    };

    void OnCreate() override { SuggestSize(); }
    void OnResized() override;
    Color DefaultColor() const override { return style.color; }
    void Invalidate();
    void SuggestSize();
    const ShapedText& Shaped();
    Typesetting Setting() const;
    const TextLayout& LaidOut();
    Vec2 TopLeft();
    float PixelsPerUnit(const Brush& brush);

    std::string text;
    TextStyle style;
    std::optional<float> fontSize;

    std::optional<ShapedText> shaped;
    ChineseScript shapedScript{};
    std::optional<Frame> frame;
    TextLayout layout;
    std::optional<Vec2> preferredSize;
    float measuredWidth = 0;  ///< The wrap width that `preferredSize` holds for.
    TextMesh mesh;
    float meshPixelsPerUnit = 0;  ///< 0 when the mesh is out of date.
    float lastScale = 0;
};
