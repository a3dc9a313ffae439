/*
 * Draws a canvas by walking down its object tree, and works out which part of the world it fills.
 * The brush is copied at each level, so alpha, transform and sinking gather on the way down and
 * never leak to siblings. Fit sizes a screen canvas first, and its View then simply reads that
 * rectangle.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Interface.h"

namespace {

float OwnAlpha(const SceneObject& object) {
    const CanvasGroup* group = GetEnabled<CanvasGroup>(object);
    return group ? Clamp01(group->alpha) : 1;
}

/// `shift` is how far, in the world, pressed buttons above the object have sunk it.
void DrawTree(const SceneObject& object, Brush brush, Vec2 shift) {
    brush.alpha *= OwnAlpha(object);
    // The shift multiplies from the left, so it moves the finished world position and is not
    // scaled again by the object.
    brush.toWorld = Affine::From(shift) * object.ToWorld();
    if (brush.alpha <= 0 || brush.toWorld.IsFlat()) return;
    if (Graphic* graphic = GetEnabled<Graphic>(object)) {
        if (graphic->holdsUnder) brush.list.HoldBeneath(true);
        object.Guard([&] { graphic->Draw(brush); });
        if (graphic->holdsBeneath) brush.list.HoldBeneath();
    }
    if (object.Children().empty()) return;

    // Done after the button's own graphic is drawn, so only its children sink. The y axis of the
    // transform turns units into world lengths: a sink of 4 at scale 0.02 lowers them by 0.08.
    if (const Button* button = object.Get<Button>()) shift -= brush.toWorld.y * button->Sinking();
    const Clipper* clipper = GetEnabled<Clipper>(object);
    if (clipper) brush.list.PushClip(brush.toWorld.Bounds(clipper->Rectangle().Area()));
    for (const SceneObject* child : object.Children()) {
        // A canvas further down is a renderer in its own right; going into it here would draw it
        // twice.
        if (child->IsActive() && !GetEnabled<Canvas>(*child)) DrawTree(*child, brush, shift);
    }
    if (clipper) brush.list.PopClip();
}

}  // namespace

AUTHORABLE(Canvas);
AUTHORABLE(ScreenCanvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>().Field("camera", &Canvas::camera);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    App().Use<Interface>().canvases.Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    App().Use<Interface>().canvases.Remove(*this);
}

void Canvas::Draw(DrawList& list) {
    float alpha = color.a;
    // Starts at the parent, because DrawTree already counts the group on the canvas's own object.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) alpha *= OwnAlpha(*above);
    DrawTree(Object(), {list, {}, alpha, glm::length(Object().ToWorld().y) * list.PixelsPerUnit()}, {0, 0});
}

Camera* Canvas::ViewingCamera() const {
    if (camera) return camera.Get();
    Camera* last = nullptr;
    for (Camera* each : TheStage().Cameras())
        if (each->Sees(Object())) last = each;
    return last;
}

std::optional<Rect> Canvas::View() const {
    if (const ScreenCanvas* screen = Object().GetInParents<ScreenCanvas>()) return screen->View();
    const Camera* viewer = ViewingCamera();
    return viewer ? std::optional(viewer->View()) : std::nullopt;
}

float ScreenCanvas::PixelsPerUnit() {
    const Vec2 scales = App().ScreenSize() / designSize;
    // The smaller scale keeps both axes at least as large as the design. A 1600 by 1350 screen
    // gives 2 and 3, so a unit is 2 pixels and Fit lays out 800 by 675 units.
    return std::min(scales.x, scales.y);
}

std::optional<Rect> ScreenCanvas::View() const {
    return Object().Need<RectTransform>().WorldBounds();
}

void ScreenCanvas::Fit() {
    RectTransform* rectangle = Object().Get<RectTransform>();
    if (!rectangle) rectangle = &Object().Add<RectTransform>();
    const Vec2 size = App().ScreenSize() / PixelsPerUnit();
    if (size != rectangle->Size()) rectangle->SetSize(size);

    const Camera* viewer = ViewingCamera();
    if (!viewer) return;
    const SceneObject* parent = Object().Parent();
    // Dividing by the parent's scale makes the world size match the view whatever the canvas hangs
    // under. A view 16 wide over 800 units needs 0.02, or 0.01 locally under a parent scaled by 2.
    const Vec2 scale = viewer->View().Size() / size / (parent ? parent->WorldScale() : Vec2(1, 1));
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
    if (viewer->Object().Position() != Object().Position()) Object().SetPosition(viewer->Object().Position());
}
