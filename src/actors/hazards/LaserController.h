#pragma once

#include "engine/scene/Behaviour.h"
#include "run/level/LevelHazard.h"

class BoxCollider;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;

/// A beam along its object's up direction, as far as the first thing in its way. The harm that it does comes from the
/// `PitController` on the beam's collider.
class LaserController : public LevelHazard {
public:
    static void Describe(Type<LaserController>& type);

    void Show();
    /// Puts it out until it is spawned again, unless it is still beyond the screen's right edge. The caller
    /// broadcasts "CrashLaser".
    void Hide();
    void OnTileEvent(ETileEvent eventType) override;

private:
    void OnSpawned() override;
    void OnDespawned() override;
    void OnStart() override;
    void OnLateFrame() override;

    void FitBeam(float length);
    void Shake();
    void Fade();
    /// Ends the quiver or the fade.
    void RestoreThickness();

    Ref<LineRenderer> lr;  ///< Its object is the emitter, whose x scale is the beam's thickness.
    Ref<SpriteRenderer> glow;
    float maxLength = 30;
    LayerMask hitLayer;
    Ref<ParticleSystem> hitPS;
    Ref<BoxCollider> col;
    Curve curve;  ///< Of the fade.
    bool hitPlayerOnAwake = false;
    Tween shakeTween;
};
