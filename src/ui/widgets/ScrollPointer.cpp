/*
 * Keeps a scroll view's content resting on evenly spaced pages. `Init` records where page 0 lies,
 * and every later position is measured from there, so it has to run first. Dragging only updates
 * the current page; releasing picks a page and slides to it. Changes are reported through
 * `IndexChanged`, at the start of a slide rather than its end.
 */
#include "ui/widgets/ScrollPointer.h"

#include "engine/widgets/WidgetTweens.h"

AUTHORABLE(ScrollPointer);

void ScrollPointer::Describe(Type<ScrollPointer>& type) {
    using P = ScrollPointer;
    type.Required("scrollView", &P::scrollView).Field("contentInterval", &P::contentInterval);
    type.Field("scrollVelocityThreshold", &P::scrollVelocityThreshold).Field("margin", &P::margin);
    type.Field("switchTime", &P::switchTime).Field("initIndex", &P::initIndex).Field("totalCount", &P::totalCount);
    type.Field("OnIndexChanged", &P::OnIndexChanged);
    type.Operation("Init", &P::Init).Operation("SwitchTo", &P::SwitchTo).Operation("IndexChanged", &P::IndexChanged);
    type.Operation("OnScrollDrag", &P::OnScrollDrag).Operation("OnScrollDragEnd", &P::OnScrollDragEnd);
    type.Operation("OnScollDragNoScale", &P::OnScollDragNoScale);
}

void ScrollPointer::Init(bool initSwitch) {
    snap.Kill();
    RectTransform& content = scrollView->Content();
    content.SetWidth(margin + contentInterval * static_cast<float>(totalCount));
    // Scrolls to the start so that the position read next is that of page 0.
    scrollView->SetNormalizedPosition(0);
    scrollDefaultPos = content.AnchoredPosition();
    content.SetAnchoredPosition(PagePosition(initIndex));
    if (initSwitch) SwitchTo(initIndex);
}

void ScrollPointer::SwitchTo(int index) {
    scrollView->StopMovement();
    snap.Kill();
    snap = MoveAnchored(scrollView->Content(), PagePosition(index), switchTime);
    // A view that was pulled past its end springs back by itself, and would coast on beyond the page.
    snap.OnUpdate([this] { scrollView->StopMovement(); });
    // Sliding back to the current page reports nothing, which also holds for `Init` when
    // `initIndex` is already current.
    if (index != currIndex) IndexChanged(index);
}

void ScrollPointer::OnScrollDrag() {
    // Stops a running slide from pulling against the drag.
    snap.Kill();
    if (const int index = NearestPage(); index != currIndex) IndexChanged(index);
}

void ScrollPointer::OnScrollDragEnd() {
    const float velocity = scrollView->Velocity().x;
    const bool isFlick = std::abs(velocity) > scrollVelocityThreshold;
    // At an interval of 230 and an offset of 300, the page at the left is 1. A leftward flick goes
    // to 2, a rightward one to 1, and a slow release to 1, as the remainder 70 is under 115.
    const int index = isFlick ? PageAtLeft() + (velocity < 0 ? 1 : 0) : NearestPage();
    // In this order the result is 0 even when there are no pages.
    SwitchTo(std::max(0, std::min(index, totalCount - 1)));
}

void ScrollPointer::IndexChanged(int index) {
    // Both indices are updated before the event, so handlers can read the old page and the new
    // one.
    prevIndex = std::exchange(currIndex, index);
    OnIndexChanged.Invoke();
}

void ScrollPointer::OnScollDragNoScale() {
    Log::Info("{}", scrollView->NormalizedPosition());
}

Vec2 ScrollPointer::PagePosition(int index) const {
    return scrollDefaultPos - Vec2(contentInterval * static_cast<float>(index), 0);
}

int ScrollPointer::Offset() const {
    return FloorToInt(scrollDefaultPos.x - scrollView->Content().AnchoredPosition().x);
}

int ScrollPointer::PageAtLeft() const {
    // Whole-number division, so the interval must be at least 1. A pull of 50 before the first
    // page still gives page 0.
    return Offset() / static_cast<int>(contentInterval);
}

int ScrollPointer::NearestPage() const {
    const int width = static_cast<int>(contentInterval);
    return PageAtLeft() + (Offset() % width > width / 2 ? 1 : 0);
}
