#pragma once

#include "actors/hazards/BulletController.h"

/// The hero's short-lived shot: a missile that is knocked from the start, and passes through all that it breaks.
class FireballController : public BulletController {
public:
    static void Describe(Type<FireballController>& type);

    EDestructReason GetDestructReason(bool) const override { return EDestructReason::SkillFireball; }

private:
    void OnSpawned() override;
    void OnDespawned() override {}
    void OnFrame() override;

    float despawnTime = 0.25f;
    float powerupSpeedMultiplier = 1.5f;
    float timer = 0;
};
