#pragma once

#include "engine/scene/Behaviour.h"

/// Hurts the hero at a touch, and reports being crossed: spikes, a laser's beam, a robot's shield.
class PitController : public Behaviour {
public:
    static void Describe(Type<PitController>& type);

    bool IsDashInvincible() const { return isDashInvincible; }
    void HitPlayer();
    /// Breaks it, if it is one that breaks.
    void Destruct();

private:
    void OnCreate() override;
    void OnSpawned() override { isDone = false; }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void ReportCrossing();
    std::string_view Cause() const;

    bool isDashInvincible = false;  ///< A dashing hero crosses it unharmed.
    int damage = 3;
    bool destructOnHit = false;
    Ref<Collider> col;
    bool isDone = false;
};
