#pragma once

#include "core/base/Singleton.h"
#include "core/enums/EDestructReason.h"

/// Turns the crashes of a run into score, energy, skill power and coins. The combo lives while its timer runs.
/// Disabled, it still hears crashes but does not run down.
class ComboManager : public Singleton<ComboManager> {
public:
    static void Describe(Type<ComboManager>& type);

    /// The seconds that the timer holds at most, but for the grace after a power-up.
    static constexpr float maxTimer = 3;

    void RunStart();
    void RunEnd();

    /// Also refills the timer. A combo is shown and announced from 2 on.
    void AddCombo(int add);
    void ResetCombo();
    /// Only while the timer runs.
    void AddTimer(float add);
    /// Scores at the combo's rate. With `addEnergy`, the base amount also goes to the energy and the skill power.
    void AddScore(int add, EDestructReason reason, bool addEnergy);
    /// Starts the countdown of a keep-combo mission whose threshold lies behind already.
    void CheckKeepComboHalfway();

    int Combo() const { return combo; }
    int BestCombo() const { return bestCombo; }
    float Timer() const { return timer; }
    /// While this is above 0 the timer stands still, and so does the energy's drain.
    float CoinTimer() const { return coinTimer; }
    /// In percent.
    int ScoreRate() const;
    int GetMultiPercentage(int count) const;

    float duration = 2;  ///< What a step refills the timer to.
    float maskDuration = 2;
    float coinTime = 0.15f;  ///< What a coin adds to it.
    std::vector<int> comboLevels;
    std::vector<std::string> remarkLevels;
    int multiStep = 5;
    int multiBonus = 10;

    /// What one kind of event is worth.
    struct Reward;

private:
    void OnFrame() override;

    void RegisterMessages();
    void Pay(const Reward& reward, EDestructReason reason = EDestructReason::None);
    void OnGetCoin(SceneObject& source, int add);
    void OnDestructTile(SceneObject& target, EDestructReason reason);
    void StepForTile(const SceneObject& target, EDestructReason reason);
    void OnCrashMissile(bool isCurveBullet, EDestructReason reason);
    void OnCrashRobot(EDestructReason reason);
    void OnHitBubble(SceneObject& bubble, bool isDashing);
    void OnBubbleBumpAll(int count);
    void OnPowerupGet();
    void OnBurstDash(int burstcombo);
    void OnPerfect();

    void BumpTimer(float add);
    void StartKeepComboTimer(int from);
    void UpdateBonus();
    void PayBonus(int coins);

    int lastDashCount = 0;
    float timer = 0;
    float coinTimer = 0;
    int combo = 0;
    int bestCombo = 0;
    float bonusCoinTimer = 0;
};
