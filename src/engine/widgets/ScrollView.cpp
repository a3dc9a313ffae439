/*
 * Scrolls its content along one axis by drag, wheel and inertia. During a drag the content follows
 * the finger and OnLateFrame measures its speed; afterwards OnLateFrame lets it coast with that
 * speed and places the thumb. The range is worked out from the present rectangles whenever it is
 * needed, so a change in their size counts at the next call.
 */
#include "engine/widgets/ScrollView.h"

#include <utility>

#include "engine/widgets/HitTest.h"
#include "engine/widgets/Layout.h"

namespace {

constexpr float velocityResponse = 30;  // A second. The speed of a release is that of the last few frames.
constexpr float shortestThumb = 24;

}  // namespace

AUTHORABLE(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Component>()
        .Required("content", &ScrollView::content)
        .Field("thumb", &ScrollView::thumb)
        .Field("axis", &ScrollView::axis)
        .Field("elastic", &ScrollView::elastic)
        .Field("inertia", &ScrollView::inertia)
        .Field("wheelSpeed", &ScrollView::wheelSpeed)
        .Field("onDrag", &ScrollView::onDrag)
        .Field("onDragEnd", &ScrollView::onDragEnd);
}

/// Content that is smaller than the view rests where its pivot says.
ScrollAxis ScrollView::Range() const {
    // Content may lie several levels below the view, so the transforms of all objects between are
    // combined.
    Affine toView;
    for (const SceneObject* each = &content->Object(); each && each != &Object(); each = each->Parent()) {
        toView = each->ToParent() * toView;
    }
    const int i = Index();
    const Rect view = Rectangle().Area(), bounds = toView.Bounds(content->Area());
    // At `least` the upper edges meet, at `most` the lower ones. Content from 0 to 300 at position
    // 0, in a view from 0 to 100, ranges from -200 to 0.
    const float least = Position() + view.max[i] - bounds.max[i], most = Position() + view.min[i] - bounds.min[i];
    // For smaller content the two limits change sides, and the pivot picks the point between them:
    // 40 in a view of 100 has 60 units to spare, and a middle pivot rests it at 30.
    const float rest = Mix(most, least, content->Pivot()[i]);
    return least < most ? ScrollAxis{least, most, view.Size()[i], elastic}
                        : ScrollAxis{rest, rest, view.Size()[i], elastic};
}

float ScrollView::NormalizedPosition() const {
    const ScrollAxis range = Range();
    return range.most > range.least ? (range.most - Position()) / (range.most - range.least) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    // The content's layout may not have run since its children changed, and the range depends on
    // the size it gives.
    if (Layout* layout = GetEnabled<Layout>(content->Object())) layout->Arrange();
    const ScrollAxis range = Range();
    MoveTo(Mix(range.most, range.least, position));
    StopMovement();
}

Vec2 ScrollView::Velocity() const {
    return axis == Axis::Horizontal ? Vec2(velocity, 0) : Vec2(0, velocity);
}

void ScrollView::MoveTo(float position) {
    Vec2 place = content->AnchoredPosition();
    place[Index()] = position;
    content->SetAnchoredPosition(place);
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return std::abs(direction[Index()]) >= std::abs(direction[1 - Index()]);
}

float ScrollView::FingerPosition(Vec2 pixel) const {
    return PixelToLocal(Object(), pixel)[Index()];
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    if (drag) return;
    // The grip is taken from where the finger went down, so the travel that it took to start the
    // drag is not lost. Wanted undoes the slack beyond an end, which OnDrag applies again through
    // Follow.
    drag = {event.id, Range().Wanted(Position()) - FingerPosition(event.pressPosition), Position()};
    StopMovement();
}

void ScrollView::OnDrag(const PointerEventData& event) {
    // While one finger holds the content, others are ignored.
    if (!drag || drag->pointer != event.id) return;
    MoveTo(Range().Follow(FingerPosition(event.position) + drag->grip));
    onDrag.Invoke();
}

void ScrollView::OnEndDrag(const PointerEventData& event) {
    if (!drag || drag->pointer != event.id) return;
    // Counts movement since the last frame's measurement. Without any, measuring again would only
    // slow the release.
    if (Position() != drag->lastPosition) MeasureVelocity(Time::UnscaledDelta());
    drag.reset();
    onDragEnd.Invoke();
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    // Turns add to the speed, so quick ones build up; OnLateFrame does the moving.
    if (!drag) velocity += notches * (axis == Axis::Horizontal ? wheelSpeed : -wheelSpeed);
}

void ScrollView::MeasureVelocity(float seconds) {
    if (seconds <= 0) return;
    const float latest = (Position() - std::exchange(drag->lastPosition, Position())) / seconds;
    // The weight of the old speed depends on time, not on frames: after 1/60 of a second
    // exp(-0.5), about 61%, of it remains.
    velocity = Mix(latest, velocity, std::exp(-velocityResponse * seconds));
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const ScrollAxis range = Range();
    if (drag) {
        // Measured even when the finger rests, so that holding still before the release lets the
        // speed die away.
        MeasureVelocity(seconds);
    } else if (float position = Position(); velocity != 0 || range.IsBeyondAnEnd(position)) {
        range.Coast(position, velocity, seconds);
        MoveTo(position);
    }
    if (thumb) PlaceThumb(range);
}

void ScrollView::OnDisable() {
    // The drag ends here without `onDragEnd`.
    drag.reset();
    StopMovement();
}

void ScrollView::PlaceThumb(const ScrollAxis& range) const {
    thumb->Object().SetActive(range.most > range.least);
    if (range.most <= range.least) return;
    const int i = Index();
    const float view = range.viewLength;
    Vec2 size = thumb->Size();
    // The thumb takes the share of the content that is visible: a view of 100 with a range of 200
    // gives 100 * 100 / 300, about 33.
    size[i] = std::max(view * view / (view + range.most - range.least), shortestThumb);
    if (size != thumb->Size()) thumb->SetSize(size);

    Vec2 corner = thumb->Object().LocalPosition() + thumb->Area().min;
    // The thumb runs against the content: at `most` it stands at the lower end of the track, at
    // `least` at the upper.
    const float wanted =
        Rectangle().Area().min[i] + (view - size[i]) * InverseLerp(range.most, range.least, Position());
    if (std::exchange(corner[i], wanted) != wanted) thumb->PlaceCorner(corner);
}
