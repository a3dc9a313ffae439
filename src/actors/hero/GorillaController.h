#pragma once

#include "actors/hero/PlayerController.h"

/// The hero whose skill makes it a giant.
class GorillaController : public PlayerController {
    using Hero = PlayerController;

public:
    static void Describe(Type<GorillaController>& type) { type.Base<Hero>(); }

    void SkillStart() override;
    void SkillStop() override;

    // A bubble's prize can make any hero a giant, so what giants do differently is left to the base.
    using Hero::Backlash;
    void Backlash(float distance, float time, float gravity) override { Hero::Backlash(distance, time, gravity); }
    void HitPlatformTile(Collider& hit) override { Hero::HitPlatformTile(hit); }
    bool HitCoinTile(SceneObject& hit) override { return Hero::HitCoinTile(hit); }
    EDestructReason GetDestructReason() override { return Hero::GetDestructReason(); }
    void Hurt(int damage, std::string_view cause) override { Hero::Hurt(damage, cause); }
    void TweenAvatar(float x, float y, float time) override { Hero::TweenAvatar(x, y, time); }

protected:
    void UpdateAnimator(float speed) override { Hero::UpdateAnimator(speed); }
    bool CheckBurst() override { return Hero::CheckBurst(); }
    void OnCollisionEnter(const Collision& collision) override { Hero::OnCollisionEnter(collision); }
};
