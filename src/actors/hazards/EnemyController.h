#pragma once

#include <optional>

#include "core/enums/EDestructReason.h"
#include "engine/base/Color.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Behaviour.h"
#include "run/level/LevelHazard.h"

class Animator;
class AutoRotate;
class Body;
class PlayerController;
class SpriteRenderer;

/// A robot. It stands or patrols, and hurts a hero who runs into its attack. Once knocked it tumbles through
/// whatever is in its way, and goes back to its pool.
class EnemyController : public LevelHazard {
public:
    static void Describe(Type<EnemyController>& type);

    /// Knocks it away. Only the first knock counts.
    void Bump(Vec2 speed, EDestructReason reason);
    void HitDashingPlayer(PlayerController& player);
    /// A blast centred on `pos` knocks it, or pushes it on.
    void BumpExplode(Vec2 pos, EDestructReason reason);
    /// Squashes it for a moment.
    void Stomp();
    void OnTileEvent(ETileEvent eventType) override;

    bool IsBumped() const { return isBumped; }
    bool IsStomped() const { return stompTween.IsPlaying(); }

    Ref<Collider> col;
    Ref<Collider> shieldUp, shieldLeft, shieldDown;  ///< Each may be missing. They live under the robot's parent.

private:
    /// A shield, and the place that it returns to after flying off with the body.
    struct Shield {
        Ref<Collider> collider;
        Vec2 position;
        Vec3 rotation;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnSpawned() override;
    void OnDespawned() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// What spins and is squashed.
    SceneObject& Figure() const;
    void Paint(Color color, SortingLayer layer);
    void SetTouchable(bool value);
    void RestoreShields();
    void WatchHero();
    void TouchHero(PlayerController& hero);
    void Despawn();

    // Patrol
    void StartPatrol();
    void Fly();
    float PatrolPosition() const;

    // Knocked
    void Tumble();
    void CheckBounce();
    /// Its velocity off the edge that it is beyond, if any.
    std::optional<Vec2> Rebound() const;
    void Destruct(Collider& hit);
    void BeforeDespawn();

    bool canFly = false;
    float flyRangeMin = 1, flyRangeMax = 1;
    float flySpeedMin = 1, flySpeedMax = 3;
    bool isHorizontal = false;
    LayerMask bumpLayer;
    std::vector<Ref<SceneObject>> raycastPoints;
    Ref<Body> rb;
    std::vector<Ref<Collider>> cols;
    Ref<Animator> anim;
    float speedMultiplier = 2;
    float bumpGravityScale = 1;
    Ref<AutoRotate> ar;
    float noHarmThreshold = 0.4f;  ///< Feet less than this far below its top are safe.
    float despawnDelay = 2;
    int bounceMax = 2;
    float explodeSpeed = 27;
    Ref<SpriteRenderer> sr;  ///< The body, with the limbs below it.

    Ref<SceneObject> root;  ///< What goes back to the pool.
    Vec2 defaultPos{0, 0};
    std::vector<Shield> shields;

    bool isDone = false;  ///< It has hurt the hero, or been knocked.
    bool isBumped = false;
    bool isSpawned = false;
    bool isDespawned = false;
    float posMin = 0, posMax = 0;
    float flySpeed = 0;
    float dir = 1;
    float despawnTimer = 0, bumpTimer = 0;
    int bounceCounter = 0;
    Tween stompTween;
};
