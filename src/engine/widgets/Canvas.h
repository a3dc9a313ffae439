#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

/// Draws the graphics below its object, and lets pointers reach them. By itself it stands in the world, where its
/// object's scale turns interface units into world units. A canvas inside another is sorted by its own layer and order.
class Canvas : public Renderer {
public:
    static void Describe(Type<Canvas>& type);

    void Draw(DrawList& list) override;

    /// The camera through which it is touched: the authored one, or else the last that sees its layer. May be null.
    Camera* ViewingCamera() const;
    /// The part of the world that fills the screen for this canvas; nothing when it cannot be seen.
    virtual std::optional<Rect> View() const;

    /// Follows the camera and the screen. This is done when it is enabled and at the end of every frame.
    virtual void Fit() {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> camera;
};

/// A canvas that covers its camera's view. It is at least `designSize` large, and grows on one axis to fill the screen.
/// Without a camera it is still laid out and touched.
class ScreenCanvas : public Canvas {
public:
    static constexpr Vec2 designSize{800, 450};

    /// How large an interface unit is on the screen.
    static float PixelsPerUnit();

    void Loaded(const Node&) { Fit(); }
    std::optional<Rect> View() const override;
    void Fit() override;
};
