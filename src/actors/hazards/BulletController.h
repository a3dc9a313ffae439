#pragma once

#include "core/enums/EDestructReason.h"
#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"
#include "run/level/LevelHazard.h"

class AutoRotate;
class Body;
class PlayerController;

/// A missile: straight, curved, or reverse (from behind). Once knocked it is the hero's weapon: it breaks what lies
/// ahead, knocks other missiles, and explodes.
class BulletController : public LevelHazard {
public:
    static void Describe(Type<BulletController>& type);

    /// Knocks it away. Only the first knock counts.
    void Bump(Vec2 velocity, float slowDownScale);
    /// The velocity that a crash by the hero gives it. Its probes then reach as far as that speed needs.
    Vec2 GetBumpSpeed();
    /// Only once per flight.
    void Explode();
    void Despawn();
    virtual EDestructReason GetDestructReason(bool isExploding) const;
    void OnTileEvent(ETileEvent eventType) override;

    bool IsCurveBullet() const { return speedY > 0; }
    bool IsReverse() const { return speed < 0; }
    bool IsBumped() const { return isBumped; }
    /// It has hurt the hero, or been knocked.
    bool IsDone() const { return isDone; }
    /// Scaled so that it takes about as long to cross any screen.
    float AdaptedSpeed() const;

    Ref<Body> rb;

protected:
    void OnSpawned() override;
    void OnDespawned() override;
    void OnFrame() override;

    float speed = 6;  ///< To the left; below 0, to the right.
    Ref<AutoRotate> ar;
    Ref<Collider> col;
    bool isDone = false;
    bool isBumped = false;

private:
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    // Flight
    void Swing();
    void Chase();
    bool IsOutOfRange() const;

    // Contacts
    void TouchHero(PlayerController& hero, const Collider& part);
    void CrashedBy(PlayerController& hero);
    void Destruct(Collider& hit, float delay, bool isExploding);
    void MeetMissile(BulletController& other);
    void ExplodeDestruct(Collider& hit, float delay);

    int damage = 2;
    float despawnDistance = 11;
    Template explosionFX;
    float speedMultiplier = 2;
    float radius = 5;
    Vec2 offset{1, 0};  ///< Of the explosion's centre.
    LayerMask layer;    ///< What its probes hit, once it is knocked.
    LayerMask explodeLayer;
    std::vector<Ref<SceneObject>> raycastPoints;
    float speedMinY = 0, speedMaxY = 0;  ///< Above 0 makes it a curved missile.
    float acceleration = 0;              ///< Of a curved missile's swing, or a reverse missile's chase.
    float bumpSpeedMin = 30;
    bool destroyLaserOnTouch = false;
    float initDir = 1;
    bool explodeOnHitBullet = true;

    float currSpeed = 0;
    float speedY = 0;
    float dir = 1;
    bool chained = false;
};
