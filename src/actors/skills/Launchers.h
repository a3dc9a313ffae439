#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"

class PlayerController;

/// Fires shortly after each dash starts. A hero has it disabled until a bubble's prize switches it on.
class DashLauncher : public Behaviour {
public:
    static void Describe(Type<DashLauncher>& type);

protected:
    DashLauncher(float delay, float interval) : delay(delay), interval(interval) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The hero is alive.
    virtual void Launch(PlayerController& hero) = 0;

    Ref<PlayerController> player;
    float delay;
    float timer = 0;
    float interval;
};

class SkillFireball : public DashLauncher {
public:
    static void Describe(Type<SkillFireball>& type) { type.Base<DashLauncher>(); }
    SkillFireball();

private:
    void Launch(PlayerController& hero) override;
};

/// Throws only while the dash lasts, or during a power-up.
class SkillBomb2 : public DashLauncher {
public:
    static void Describe(Type<SkillBomb2>& type);
    SkillBomb2();

    Vec2 spawnOffset{0, 1};

private:
    void Launch(PlayerController& hero) override;

    Template bomb;
};
