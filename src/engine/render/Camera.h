#pragma once

#include <optional>

#include "engine/content/Type.h"
#include "engine/render/Picture.h"

/// An upright, orthographic view around its object's position, in the screen's shape.
///
/// Viewport points run from (0, 0) at the screen's lower left corner to (1, 1); screen points are the same in pixels.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The live camera whose object is tagged "MainCamera". `Main` throws when there is none.
    static Camera* FindMain();
    static Camera& Main();

    /// Cameras of a greater depth are drawn later.
    int Depth() const { return depth; }
    bool Sees(const SceneObject& object) const { return cullingMask.Has(object.Layer()); }

    /// The part of the world that it shows on the screen, or on a target of another size.
    Rect View() const;
    Rect View(Vec2 targetSize) const;
    Vec2 ViewportToWorld(Vec2 point) const { return View().At(point); }
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// Draws what this camera alone sees now, at the screen's size. It need not be enabled.
    Picture Capture() const;

    float orthographicSize = 5;  ///< Half the height of the view.
    LayerMask cullingMask = LayerMask::All();
    std::optional<Color> background;  ///< Without one, it draws over the cameras before it.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Ignore(LayerMask layers) { cullingMask = cullingMask & ~layers; }

    int depth = 0;
};
