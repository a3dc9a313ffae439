#pragma once

#include "engine/scene/Behaviour.h"

class AudioSource;
class BackgroundEdit;
class GroundController;
class Renderer;

/// A chapter's surroundings, or the power-up's: parallax layers and ambient sounds. Activating it lines it up with the
/// camera and starts the sounds.
class BackgroundController : public Behaviour {
public:
    static void Describe(Type<BackgroundController>& type);

    /// The camera has moved by `delta`.
    void OnCameraMove(float delta);
    /// Switches it off, with its sounds.
    void Hide();
    /// The power-up background fades away and switches itself off.
    void PowerupFadeOut();
    /// Sinks this chapter's ground behind the power-up's sky, until it is next activated.
    void OnPowerupGet();

    std::vector<Ref<AudioSource>> sounds;  ///< The first is the wind.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildLayer(GroundController& piece);
    void PowerupFadeIn();
    Sequence FadeCover(float from, float to, float seconds);
    std::vector<Renderer*> GroundRenderers() const;

    Ref<BackgroundEdit> backgroundEdit;
    bool isPowerupBackground = false;
    std::vector<Ref<SceneObject>> backgrounds;
};
