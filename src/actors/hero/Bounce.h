#pragma once

#include <utility>

#include "engine/tween/Tween.h"

/// A bounce off a spring, a bubble, a robot or a missile: the launch that the hero waits for, the heavier gravity of
/// the flight that follows, and the window in which flight and dashes wait.
class HeroBounce {
public:
    /// Flight and dashes are allowed again once this little is left of a bounce.
    static constexpr float maskTime = 0.35f;

    bool IsInWindow() const { return bounceGravityTimer > maskTime; }
    float Timer() const { return bounceGravityTimer; }
    float GravityScale() const { return bounceGravityScale; }
    /// The hero stands still while it waits for the launch, and a power-up's speed is left alone.
    bool IsLaunching() const { return launch.IsActive(); }

    /// A bounce of `seconds` begins.
    void Begin(float seconds) { bounceGravityTimer = seconds; }
    void WaitFor(Tween next) { launch = std::move(next); }
    void CancelLaunch() { launch.Kill(); }
    void Launch(float gravityScale) { bounceGravityScale = gravityScale; }
    /// True in the step in which the bounce ends.
    bool Step(float seconds);
    /// Its gravity ends with it, and with a plain landing.
    void EndGravity() { bounceGravityScale = 1; }
    void Land() {
        bounceGravityScale = 1;
        bounceGravityTimer = 0;
    }

private:
    float bounceGravityTimer = 0, bounceGravityScale = 1;
    Tween launch;
};
