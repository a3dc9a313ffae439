#pragma once

#include "core/base/Singleton.h"

class PlayerController;

enum class ESkillState { Charging, Full, Using };

/// The power that crashes collect for the hero's skill, and the skill's timer. Each use takes more than the last.
class PlayerSkillController : public Singleton<PlayerSkillController> {
public:
    static void Describe(Type<PlayerSkillController>& type);

    /// Counts only while charging, and not during a power-up.
    void AddPower(int add);
    /// Does nothing unless the power is full.
    void UseSkill();

    ESkillState State() const { return state; }
    /// What is left of the skill's `Duration`.
    float Timer() const { return timer; }
    float Duration() const { return duration; }
    int CurrPower() const { return currpower; }
    void SetCurrPower(int value) { currpower = value; }
    int MaxPower() const { return maxpower; }
    /// The player level at which skills open.
    int SkillMinLevel();
    /// By the player's level, or by the tutorial.
    bool SkillLocked();
    void SetSkillLocked(bool value) { skillLocked = value; }

    // The shares of `MaxPower` between which the tutorial holds the power.
    float thresholdMin = 0;
    float thresholdMax = 1;

private:
    void OnStart() override;
    void OnFrame() override;

    void SpendSkill();

    float duration = 10;
    ESkillState state = ESkillState::Charging;
    float timer = 0;
    int currpower = 0;
    int maxpower = 100;
    int maxpowerBase = 100;
    Ref<PlayerController> player;
    int skillMinLevel = -1;
    bool skillLocked = false;
    int skillCounter = 0;
};
