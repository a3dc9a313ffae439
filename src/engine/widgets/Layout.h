#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

/// Sets its object's active children side by side, in lines from the top left. It does so before drawing, and only
/// when they or their sizes have changed. A rectangle without a size of its own takes that of the whole block.
class Layout : public Widget {
public:
    static void Describe(Type<Layout>& type);

    /// For code that needs the places before the end of the frame.
    void Arrange();

    Margins padding;
    Vec2 spacing{0, 0};
    Alignment align;  ///< Of the block in the rectangle, and of each child in its line.

protected:
    /// How many children make a line.
    virtual std::size_t LineLength(std::size_t children) const = 0;
    virtual void Prepare(RectTransform& /*child*/) const {}

private:
    struct Item {
        Ref<RectTransform> rectangle;
        Vec2 size;

        bool operator==(const Item&) const = default;
    };

    /// All that the places depend on.
    struct State {
        std::vector<Item> items;
        Rect inside;
        Vec2 spacing{0, 0};
        Alignment align;

        bool operator==(const State&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Gather(std::vector<Item>& items) const;
    Vec2 LineSize(std::span<const Item> line) const;
    std::vector<std::span<const Item>> Lines() const;
    void PlaceLine(std::span<const Item> line, Vec2 topLeft) const;

    State arranged;
    State present;
};

class RowLayout : public Layout {
    std::size_t LineLength(std::size_t children) const override { return children; }
};

class ColumnLayout : public Layout {
    std::size_t LineLength(std::size_t) const override { return 1; }
};

/// Gives every child the size of a cell.
class GridLayout : public Layout {
public:
    static void Describe(Type<GridLayout>& type);
    GridLayout() { align.shares = {0, 1}; }

    Vec2 cellSize{100, 100};
    int columns = 0;  ///< 0 for as many as fit.

private:
    std::size_t LineLength(std::size_t children) const override;
    void Prepare(RectTransform& child) const override;
};
