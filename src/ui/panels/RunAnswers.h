#pragma once

#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/Service.h"

class AudioSource;
class Camera;
class ControlsBase;

/// What the interface asks of the run's camera, flow and hero, which come after it. The game fills these in as it
/// starts, and each answer finds or makes what it asks, as the run's own callers would.
struct RunAnswers : Service {
    // The camera

    /// A real-time jolt of the camera, which replaces one that is playing.
    std::function<void(float amount, float time)> shakeScreen;
    /// The camera that draws the interface.
    std::function<Camera&()> interfaceCamera;
    /// Panels ask for a blur behind them.
    std::function<void(bool isOn)> setBlur;

    // The flow

    /// What the controls of a run do.
    std::function<std::unique_ptr<ControlsBase>()> makeControls;
    /// The developer's switch: top speed, and an empty level that never ends.
    std::function<bool()> testFlag;
    /// Lets time run again after a cut-in.
    std::function<void()> resetTimeScaleForPause;
    /// Lets the hero's skill take effect, where there is a hero.
    std::function<void()> skillShowOver;
    /// The run's music source.
    std::function<AudioSource&()> music;
    /// Starts loading a scene, which the cover then lets in.
    std::function<void(int scene)> load;
    /// Makes the scene that is loading play a tutorial.
    std::function<void(int index)> playTutorial;
    /// Whether the run is a tutorial, which ends in its own scene's loader.
    std::function<bool()> isTutorial;
    /// The game is past its start-up scene.
    std::function<void()> endLogin;

    // The end of a run

    /// No longer counts the run as started, so that leaving does not save it, and puts the hero away.
    std::function<void()> abandonRun;
    std::function<void(float delay, bool isQuit)> killPlayer;
    /// Chooses the story level after the one that is being played.
    std::function<void()> chooseNextLevel;
    /// Plays the level again at once.
    std::function<void()> retry;
    /// The home scene is to open on this tab, rather than on the hero's abilities.
    std::function<void(int tab)> openHomeOn;

    static RunAnswers& Get() { return App().Use<RunAnswers>(); }
};
