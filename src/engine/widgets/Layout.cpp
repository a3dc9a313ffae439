/*
 * Packs an object's active children into lines, stacks the lines downwards and offers the size of
 * the whole block to the rectangle. Arrange first gathers the children and all else that the
 * places depend on, and stops if that equals what it last arranged. Subclasses decide only how
 * many children make a line and what happens to a child before it is measured.
 */
#include "engine/widgets/Layout.h"

#include "engine/widgets/Interface.h"

AUTHORABLE(RowLayout);
AUTHORABLE(ColumnLayout);
AUTHORABLE(GridLayout);

void Layout::Describe(Type<Layout>& type) {
    type.Base<Component>()
        .Field("padding", &Layout::padding)
        .Field("spacing", &Layout::spacing)
        .Field("align", &Layout::align);
}

void Layout::OnEnable() {
    App().Use<Interface>().layouts.Add(*this);
    Arrange();
}

void Layout::OnDisable() {
    App().Use<Interface>().layouts.Remove(*this);
}

void Layout::Arrange() {
    Gather(present.items);
    present.inside = padding.Inside(Rectangle().Area());
    present.spacing = spacing;
    present.align = align;
    if (present == arranged) return;
    ++App().Use<Interface>().arrangements;

    const auto lines = Lines();
    // Starting one spacing below zero cancels the extra one that the loop adds: two lines of 20
    // with a spacing of 5 give -5 + 25 + 25 = 45.
    Vec2 block{0, lines.empty() ? 0 : -spacing.y};
    for (const auto line : lines) block = {std::max(block.x, LineSize(line).x), block.y + LineSize(line).y + spacing.y};
    Rectangle().SuggestSize(block + padding.Total());
    // The suggestion may have resized the rectangle. Storing the new area lets the next call
    // compare equal instead of arranging again.
    present.inside = padding.Inside(Rectangle().Area());

    float top = present.inside.At(align.shares).y + block.y * (1 - align.shares.y);
    for (const auto line : lines) {
        const Vec2 size = LineSize(line);
        PlaceLine(line, {present.inside.At(align.shares).x - size.x * align.shares.x, top});
        top -= size.y + spacing.y;
    }
    arranged = present;
}

/// A layout inside this one goes first, as it may change its own size.
void Layout::Gather(std::vector<Item>& items) const {
    items.clear();
    for (const SceneObject* child : Object().Children()) {
        RectTransform* rectangle = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (!rectangle || rectangle->floating) continue;
        // The order matters: the child is prepared, then its own layout may resize it, and only
        // then is its size read.
        Prepare(*rectangle);
        if (Layout* inner = GetEnabled<Layout>(*child)) inner->Arrange();
        items.push_back({rectangle, rectangle->Size()});
    }
}

std::vector<std::span<const Layout::Item>> Layout::Lines() const {
    std::vector<std::span<const Item>> lines;
    // Must be above 0 when there are items, or the loop would never end. Seven items at length 3
    // make lines of 3, 3 and 1. The spans point into `present.items` and last until the next
    // Gather.
    const std::size_t length = LineLength(present.items.size());
    for (std::span<const Item> rest = present.items; !rest.empty(); rest = rest.subspan(lines.back().size())) {
        lines.push_back(rest.first(std::min(length, rest.size())));
    }
    return lines;
}

Vec2 Layout::LineSize(std::span<const Item> line) const {
    Vec2 size{-spacing.x, 0};
    for (const Item& item : line) size = {size.x + item.size.x + spacing.x, std::max(size.y, item.size.y)};
    return size;
}

void Layout::PlaceLine(std::span<const Item> line, Vec2 topLeft) const {
    const float height = LineSize(line).y;
    Vec2 pen = topLeft - Vec2(0, height);
    for (const Item& item : line) {
        item.rectangle->PlaceCorner(pen + Vec2(0, (height - item.size.y) * align.shares.y));
        pen.x += item.size.x + spacing.x;
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<Layout>().Field("cellSize", &GridLayout::cellSize).Field("columns", &GridLayout::columns);
}

std::size_t GridLayout::LineLength(std::size_t children) const {
    constexpr float tolerance = 0.01f;
    if (columns > 0) return columns;
    // A width that follows the content gives no limit to wrap at, so all children go in one line.
    if (Rectangle().FollowsContent().x || cellSize.x + spacing.x <= 0) return children;
    // The last cell needs no gap after it, hence one spacing more: a width of 320 without padding
    // holds (320 + 10) / 110 = 3 cells of 100 spaced by 10. The tolerance keeps rounding from
    // losing a column.
    const float room = Rectangle().Width() - padding.Total().x + spacing.x + tolerance;
    return std::max(FloorToInt(room / (cellSize.x + spacing.x)), 1);
}

void GridLayout::Prepare(RectTransform& child) const {
    if (child.Size() != cellSize) child.SetSize(cellSize);
}
