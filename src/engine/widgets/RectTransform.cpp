/*
 * Turns anchors, pivot and extra size into a rectangle and a local position for the object.
 * Changes to these values are settled by Place, which passes a changed area on to the child
 * rectangles and then to the object's widgets. Code may also move the object directly: the
 * distance from `placedAt` is then taken up into the anchored position.
 */
#include "engine/widgets/RectTransform.h"

#include <utility>

#include "engine/widgets/Widget.h"

AUTHORABLE(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    // The order counts. Size and margins ask whether the anchors lie apart, so anchors and stretch
    // come before them; margins also use the pivot and add to the position that `at` has set.
    type.Property("anchor", &RectTransform::AuthorAnchor)
        .Field("anchors", &RectTransform::anchors)
        .Property("stretch", &RectTransform::AuthorStretch)
        .Property("pivot", &RectTransform::AuthorPivot)
        .Property("size", &RectTransform::AuthorSize)
        .Property("at", &RectTransform::SetAnchoredPosition)
        .Property("margins", &RectTransform::AuthorMargins)
        .Field("floating", &RectTransform::floating);
}

void RectTransform::AuthorStretch(Stretch stretch) {
    if (stretch == Stretch::x || stretch == Stretch::both) anchors = {{0, anchors.min.y}, {1, anchors.max.y}};
    if (stretch == Stretch::y || stretch == Stretch::both) anchors = {{anchors.min.x, 0}, {anchors.max.x, 1}};
}

void RectTransform::AuthorSize(Vec2 value) {
    for (const int axis : {0, 1}) {
        // Stretched axes and zeros are skipped, so a size of [200, 0] fixes the width and lets the
        // height go on following the content.
        if (anchors.Size()[axis] == 0 && value[axis] != 0) SetLength(axis, value[axis]);
    }
}

void RectTransform::AuthorMargins(Margins margins) {
    // The corners of an inset empty rectangle are the offsets themselves: margins of 10 left and
    // 20 right give a size of -30, and a position of -5 for a pivot in the middle.
    const Rect inset = margins.Inside({});
    for (const int axis : {0, 1}) {
        if (anchors.Size()[axis] == 0) continue;
        extraSize[axis] = inset.Size()[axis];
        anchoredPosition[axis] += inset.At(pivot)[axis];
    }
}

Vec2 RectTransform::AnchoredPosition() const {
    return anchoredPosition + (Object().LocalPosition() - placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    // Forgets any move made on the object directly, which Place would otherwise add to the new
    // position.
    placedAt = Object().LocalPosition();
    Place();
}

void RectTransform::SetSize(Vec2 value) {
    unsized = {false, false};
    // Only the part beyond the span is kept: 250 in a span of 300 is stored as -50, and so changes
    // along with the parent.
    extraSize = value - Span();
    Place();
}

void RectTransform::SetLength(int axis, float length) {
    unsized[axis] = false;
    extraSize[axis] = length - Span()[axis];
    Place();
}

glm::bvec2 RectTransform::FollowsContent() const {
    return {unsized.x && anchors.Width() == 0, unsized.y && anchors.Height() == 0};
}

void RectTransform::SuggestSize(Vec2 content) {
    // Takes the content's size only on axes that follow it. Their anchors meet, so the extra size
    // is the whole size there.
    const Vec2 wanted = glm::mix(extraSize, content, FollowsContent());
    if (std::exchange(extraSize, wanted) != wanted) Place();
}

Rect RectTransform::Offsets() const {
    const Vec2 min = AnchoredPosition() - extraSize * pivot;
    return {min, min + extraSize};
}

void RectTransform::SetOffsets(Rect offsets) {
    unsized = {false, false};
    extraSize = offsets.Size();
    SetAnchoredPosition(offsets.At(pivot));
}

Rect RectTransform::WorldBounds() const {
    return Object().ToWorld().Bounds(area);
}

void RectTransform::PlaceCorner(Vec2 corner) {
    SetAnchoredPosition(corner - area.min - AnchorPoint(ParentArea()));
}

void RectTransform::OnReparented(bool keptPlace) {
    if (!keptPlace) return Place();
    // The new parent may span another length, so the extra size is worked out again to keep the
    // present size.
    extraSize = size - Span();
    SetAnchoredPosition(Object().LocalPosition() - AnchorPoint(ParentArea()));
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
    return parent ? parent->area : Rect{};
}

void RectTransform::Place() {
    // Must come before `placedAt` changes, as it reads how far the object was moved since then.
    anchoredPosition = AnchoredPosition();
    placedAt = AnchorPoint(ParentArea()) + anchoredPosition;
    Object().SetLocalPosition(placedAt);

    size = Span() + extraSize;
    const Rect placed{-size * pivot, size * (1.f - pivot)};
    // Children depend on this area alone, so a mere move ends here. The new area is stored first
    // because the children read it as they place themselves.
    if (std::exchange(area, placed) == placed) return;
    for (const SceneObject* child : Object().Children()) {
        if (RectTransform* rectangle = child->Get<RectTransform>()) rectangle->Place();
    }
    for (const auto& component : Object().Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->OnResized();
    }
}
