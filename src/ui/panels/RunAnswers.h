#pragma once

#include <functional>

#include "engine/app/Application.h"
#include "engine/app/Service.h"

class Camera;

/// What the interface asks of the run's camera and flow, which come after it. The game fills these in as it starts,
/// and each answer finds or makes what it asks, as the run's own callers would.
struct RunAnswers : Service {
    /// A real-time jolt of the camera, which replaces one that is playing.
    std::function<void(float amount, float time)> shakeScreen;
    /// The camera that draws the interface.
    std::function<Camera&()> interfaceCamera;
    /// Panels ask for a blur behind them.
    std::function<void(bool isOn)> setBlur;
    /// The developer's switch: top speed, and an empty level that never ends.
    std::function<bool()> testFlag;
    /// Lets time run again after a cut-in.
    std::function<void()> resetTimeScaleForPause;
    /// Lets the hero's skill take effect, where there is a hero.
    std::function<void()> skillShowOver;
    /// Starts loading a scene, which the cover then lets in.
    std::function<void(int scene)> load;
    /// Makes the scene that is loading play a tutorial.
    std::function<void(int index)> playTutorial;
    /// The game is past its start-up scene.
    std::function<void()> endLogin;

    static RunAnswers& Get() { return App().Use<RunAnswers>(); }
};
