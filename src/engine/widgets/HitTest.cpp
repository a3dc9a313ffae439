/*
 * Finds what lies under a pixel, and converts between pixels and places on a canvas. A pixel
 * becomes a share of the screen, then a world point in the canvas's view, which is tested against
 * the tree from front to back. The walk mirrors the drawing order of the canvas, so a change to
 * one must be matched in the other.
 */
#include "engine/widgets/HitTest.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Interface.h"

namespace {

bool Covers(const Graphic& graphic, Vec2 point) {
    const Affine& toWorld = graphic.Object().ToWorld();
    const Rect area = graphic.Rectangle().Area().Grown(Vec2(graphic.touchMargin));
    // The point is taken into the object's own space, so turned rectangles work and the margin
    // scales with the object. A flat transform has no inverse and must be ruled out first.
    return !toWorld.IsFlat() && area.Contains(toWorld.Inverse() * point);
}

// Goes up to the root, past any canvas. One group that says no is enough, and a group further in
// cannot allow it again.
bool GroupsAllow(const SceneObject* object, bool CanvasGroup::*flag) {
    for (; object; object = object->Parent()) {
        if (const CanvasGroup* group = GetEnabled<CanvasGroup>(*object); group && !(group->*flag)) return false;
    }
    return true;
}

/// Goes through a tree in the reverse of its drawing order.
SceneObject* TopMost(SceneObject& object, Vec2 point) {
    const Clipper* clipper = GetEnabled<Clipper>(object);
    // This also ends the search for the object itself, so its own touch margin does not reach
    // beyond the box.
    if (clipper && !clipper->Rectangle().WorldBounds().Contains(point)) return nullptr;
    // Later siblings are drawn over earlier ones and children over their parent, so the last child
    // is asked first and the object itself last.
    for (std::size_t i = object.Children().size(); i-- > 0;) {
        SceneObject* child = object.Children()[i];
        if (!child->IsActive() || GetEnabled<Canvas>(*child)) continue;
        if (SceneObject* found = TopMost(*child, point)) return found;
    }
    const Graphic* graphic = GetEnabled<Graphic>(object);
    const bool hit = graphic && graphic->takesTouches && Covers(*graphic, point);
    return hit && GroupsAllow(&object, &CanvasGroup::blocksRaycasts) ? &object : nullptr;
}

std::vector<Canvas*> CanvasesFromTheFront() {
    std::vector<Canvas*> canvases;
    App().Use<Interface>().canvases.ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // Greatest first: camera depth decides, and drawing order only between equal depths. Depth 1
    // with order 0 comes before depth 0 with order 9.
    std::ranges::sort(canvases, std::greater(), [](const Canvas* canvas) {
        const Camera* camera = canvas->ViewingCamera();
        return std::pair(camera ? camera->Depth() : 0, canvas->DrawingOrder());
    });
    return canvases;
}

std::optional<Rect> ViewOf(const SceneObject& element) {
    const Canvas* canvas = element.GetInParents<Canvas>();
    return canvas ? canvas->View() : std::nullopt;
}

}  // namespace

SceneObject* PointerHit::Receiver() const {
    return interactable ? NearestWith<PointerHandler>(element) : nullptr;
}

PointerHit HitTest(Vec2 pixel) {
    for (const Canvas* canvas : CanvasesFromTheFront()) {
        const std::optional<Rect> view = canvas->View();
        if (SceneObject* element = view ? TopMost(canvas->Object(), view->At(pixel / App().ScreenSize())) : nullptr) {
            // The first element hit ends the search even when its group is not interactable, so
            // nothing behind it gets the touch.
            return {element, GroupsAllow(element, &CanvasGroup::interactable)};
        }
    }
    return {};
}

std::optional<Vec2> CenterInPixels(const SceneObject& element) {
    const std::optional<Rect> view = ViewOf(element);
    if (!view || view->IsEmpty()) return std::nullopt;
    const RectTransform* rectangle = element.Get<RectTransform>();
    const Vec2 center = rectangle ? rectangle->WorldBounds().Center() : element.Position();
    return (center - view->min) / view->Size() * App().ScreenSize();
}

Vec2 PixelToLocal(const SceneObject& element, Vec2 pixel) {
    return element.ToWorld().Inverse() * ViewOf(element).value_or(Rect{}).At(pixel / App().ScreenSize());
}
