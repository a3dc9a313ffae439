/*
 * Sets up a camera and a canvas for widget tests, with helpers that add YAML widgets under that
 * canvas and look them up by path.
 */
#pragma once

#include "engine/widgets/HitTest.h"
#include "engine/widgets/RectTransform.h"
#include "support/EngineTest.h"

/// A screen canvas on a screen of 800 x 450, where an interface unit is one pixel.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        App().SetScreenSize({800, 450});
        Make("{name: Camera, at: [40, -7], with: {Camera: {}}}");
        canvas = &Make("{name: Canvas, like: widgets/Canvas}");
    }

    // Relies on the canvas pointer, which the constructor sets last, after the screen has its
    // size.
    SceneObject& Add(std::string_view yaml) { return Make(yaml, canvas); }
    RectTransform& RectOf(std::string_view path) { return Find(path).Need<RectTransform>(); }
    Vec2 Center(std::string_view path) { return CenterInPixels(Find(path)).value(); }

    void Tap(Vec2 pixel) {
        Press(pixel);
        Release(pixel);
    }

    SceneObject* canvas;
};

// Compares by distance, so rounding below 0.02 passes; a failure prints the actual point.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 0.02f;
}
