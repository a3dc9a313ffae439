/*
 * Times the engine on a fixed crowd of circling sprites, without any of the game's levels. The
 * crowd is built once; then frames advance by a constant step, with the logic timed in each and a
 * screen capture in every twentieth. The Application comes first, before anything touches the
 * world.
 */
#include "bench/Measurements.h"
#include "bench/Samples.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace {

constexpr int spriteCount = 500, colliderCount = 400, bodyCount = 20;
// Twenty seconds of game time, with 60 drawings.
constexpr int frameCount = 1200, framesPerDrawing = 20;
constexpr float frameTime = 1.0f / 60;
constexpr Rect field{{-10, -5.5f}, {10, 5.5f}};

/// Circles around where it began.
class Wanderer : public Behaviour {
    // AddWanderer has set the position before it adds this behaviour.
    void OnStart() override { home = Object().Position(); }
    // Worked out afresh from home each frame, so rounding errors do not pile up into drift.
    void OnFrame() override { Object().SetPosition(home + Direction(phase + 180 * Time::Now())); }

    Vec2 home{0, 0};
    float phase = Chance().Range(0.f, 360.f);
};

/// The first few have bodies, which keep running into the triggers of the others.
void AddWanderer(int index) {
    SceneObject& object = TheWorld().Create("Wanderer");
    object.SetPosition(field.At({Chance().Value(), Chance().Value()}));
    object.SetLayer(Layers::Named(index < bodyCount ? "Player" : "Pickup"));
    object.Add<SpriteRenderer>().sprite = TheSprites().Named(index % 2 ? "coin" : "crate-farm");
    object.Add<Wanderer>();
    // The ranges nest: 0 to 19 have a body and a collider, 20 to 399 a collider only, and 400 to
    // 499 just the sprite.
    if (index < bodyCount) object.Add<Body>().SetGravityScale(0);
    if (index < colliderCount) object.Add<BoxCollider>().SetTrigger(true);
}

}  // namespace

void MeasureCrowd() {
    Application application;
    TheWorld().Create("Camera").Add<Camera>().orthographicSize = 6;
    for (int i = 0; i < spriteCount; ++i) AddWanderer(i);

    Samples logic, drawing;
    for (int frame = 0; frame < frameCount; ++frame) {
        logic.Measure([] { App().Frame(frameTime); });
        if (frame % framesPerDrawing == 0) drawing.Measure([] { TheGraphics().CaptureScreen(); });
    }
    Report("crowd_logic_median", logic.Median(), "ms");
    Report("crowd_logic_p99", logic.Percentile(0.99), "ms");
    Report("crowd_draw_calls", TheGraphics().DrawCalls(), "calls");
    Report("crowd_draw_one_thread", drawing.Median(), "ms");
}
