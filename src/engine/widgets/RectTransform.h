#pragma once

#include <glm/ext/vector_bool2.hpp>

#include "engine/scene/Component.h"
#include "engine/widgets/Placement.h"

/// Gives an object a rectangle, and places it in its parent's. The anchors are shares of the parent's rectangle: where
/// they meet the size is fixed, and where they lie apart it stretches. The pivot is the object's own origin.
///
/// Changes take effect at once, on inactive objects too. Scale, rotation and sibling order are the object's, and
/// moving the object itself moves the anchored position with it.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);
    void Loaded(const Node&) { Place(); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    /// How large the content is. The rectangle follows that on each axis that has not been given a size.
    void SuggestSize(Vec2 content);
    glm::bvec2 FollowsContent() const;

    Vec2 Pivot() const { return pivot; }

    /// From the anchors to the corners: `min` at the bottom left and `max` at the top right.
    Rect Offsets() const;
    void SetOffsets(Rect offsets);

    /// The rectangle in the object's own space, and the box around it in the world.
    Rect Area() const { return area; }
    Rect WorldBounds() const;

    /// Moves it so that its bottom left corner lies at a point of the parent's own space.
    void PlaceCorner(Vec2 corner);

    /// Takes no place in its parent's layout.
    bool floating = false;

private:
    enum class Stretch { none, x, y, both };

    void OnCreate() override { Place(); }
    void OnReparented(bool keptPlace) override;

    // Content's words, in the order in which they are read.
    void AuthorAnchor(Alignment anchor) { anchors = {anchor.shares, anchor.shares}; }
    void AuthorPivot(Alignment point) { pivot = point.shares; }
    void AuthorStretch(Stretch stretch);
    void AuthorSize(Vec2 value);
    void AuthorMargins(Margins margins);

    Rect ParentArea() const;
    Vec2 Span() const { return ParentArea().Size() * anchors.Size(); }
    Vec2 AnchorPoint(Rect parentArea) const { return parentArea.At(anchors.At(pivot)); }
    void SetLength(int axis, float length);
    void Place();

    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 extraSize{0, 0};  ///< Beyond what the anchors span.
    glm::bvec2 unsized{true, true};

    Vec2 placedAt{0, 0};  ///< The local position last given to the object: any other means that it was moved.
    Vec2 size{0, 0};
    Rect area;
};
