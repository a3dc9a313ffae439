#pragma once

#include <array>

#include "run/tiles/HeroPrize.h"

class Body;
class CircleCollider;
class Renderer;
class SpriteTrail;

/// The star that gives power-up mode. It races ahead, then bounces along a little slower than the hero runs.
class PowerupController : public HeroPrize {
public:
    static void Describe(Type<PowerupController>& type);

    void HitPlayer(RunHero& player) override;
    /// Squashes the picture to this scale, from which it springs back.
    virtual void TweenAvatar(float x, float y, float time);
    void BecomeVisible() { SetVisible(true); }

private:
    void OnCreate() override;
    void OnSpawned() override;
    void OnDespawned() override;
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

    void SetVisible(bool value);
    void Probe();
    void BounceOffSpring(SceneObject& spring);
    void BounceVertically(SceneObject& surface, Vec2 towards);
    void BounceOffWall();
    void Advance();

    Ref<Renderer> rd;
    Ref<CircleCollider> col;
    Ref<SpriteTrail> trail;
    float speedY = 10;
    float deceleration = 20;
    float initSpeedMultiplier = 4;
    float initSpeedYMultiplier = 1.2f;
    float gravityScale = 1.5f;
    float despawnDistance = 10;
    float speedDelta = 2;  ///< How much slower than the hero it cruises.
    LayerMask bounceLayer;

    Ref<Body> rigid;
    std::array<Vec2, 4> raycastOffsets{};  ///< Where its probes start: just outside the circle.
    Vec2 dir{1, 0};
    float speed = 10.5f;
    float currSpeed = 0;
    Tween avatarTween;
};
