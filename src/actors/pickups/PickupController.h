#pragma once

#include "core/rules/Constants.h"
#include "engine/scene/Behaviour.h"

class Animator;
class Renderer;
class TileController;

/// A coin. It is a child of its tile, which it drags along when a magnet has caught it.
class PickupController : public Behaviour {
public:
    static constexpr int purpleCoinValue = MyDebug::purpleCoinValue;

    static void Describe(Type<PickupController>& type);

    /// Pays the hero, with sound and sparkle.
    void PickUp();
    /// Pays the hero and vanishes, unless it has been taken already.
    void Collect();

private:
    void OnSpawned() override;
    void OnDespawned() override { BecomeVisible(); }
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

    void BecomeVisible();
    void AttractOver();
    void CelebratePurple();

    Ref<TileController> tile;
    int score = 1;
    Ref<Renderer> rd;
    Ref<Collider> col;
    Ref<Animator> anim;
    float attractAcc = 20;
    float attractInitSpeed = 10;
    float attractPowerupMinSpeed = 20;  ///< For catching up with a powered-up hero.
    bool isAttracted = false;
    float currSpeed = 0;
};

namespace MyDebug {

/// How far the spin that all coins share has got.
float GetCoinAnimSync();

}  // namespace MyDebug
