/*
 * Keeps the combo of a run: its count, the timer that keeps it alive, the best count and the rate
 * at which scores are paid. RunStart takes the durations from the hero before it registers the
 * messages, as their handlers lead to AddCombo, AddScore and the timer methods. Each frame runs
 * down either the coin hold or the combo timer, and a timer that reaches zero resets the combo,
 * tells the listeners and starts the display's end flash.
 */
#include "missions/combo/ComboManager.h"

#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/score/ScoreManager.h"
#include "actors/skills/PlayerSkillController.h"
#include "core/events/MsgType.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "missions/combo/UIComboManager.h"
#include "missions/combo/UIMissionTimer.h"
#include "missions/model/MissionManager.h"
#include "run/flow/GameManager.h"

AUTHORABLE(ComboManager);

namespace {

constexpr int percent = 100;
constexpr int maxRate = 300;
constexpr int stepsPerRate = 30;
constexpr int firstShown = 2;
constexpr float maskLead = 0.5f;

struct KeepCombo {
    int threshold;
    EMissionConditionType type;
};
constexpr KeepCombo keepCombos[] = {{20, EMissionConditionType::Keep20Combo},
                                    {40, EMissionConditionType::Keep40Combo},
                                    {60, EMissionConditionType::Keep60Combo}};

}  // namespace

void ComboManager::Describe(Type<ComboManager>& type) {
    type.Field("comboLevels", &ComboManager::comboLevels).Field("remarkLevels", &ComboManager::remarkLevels);
    type.Field("multiStep", &ComboManager::multiStep).Field("multiBonus", &ComboManager::multiBonus);
}

void ComboManager::RunStart() {
    duration = TheHero().ComboDuration();
    maskDuration = duration - maskLead;
    coinTime = TheHero().ComboCoinTime();
    RegisterMessages();
}

void ComboManager::RunEnd() {
    ResetCombo();
    UnlistenAll();
}

int ComboManager::ScoreRate() const {
    const std::vector<int>& rates = TheHero().ComboScoreRate();
    // An empty table must leave here, since size() - 1 below would wrap around to a huge index.
    if (rates.empty()) {
        Log::Error("hero {} has no comboScoreRate", RuntimeData::Instance().currCharacterID.Get());
        return percent;
    }
    // One table entry serves 30 steps and the last one serves all beyond: a combo of 65 reads
    // entry 2, or the last entry of a shorter table. No entry pays more than 300 percent.
    return std::min(maxRate, rates[std::min<std::size_t>(combo / stepsPerRate, rates.size() - 1)]);
}

int ComboManager::GetMultiPercentage(int count) const {
    // The division drops the remainder, so with a step of 5 and a bonus of 10 a count of 12 gives
    // 100 + 10 * 2 = 120. multiStep must not be zero.
    return std::min(percent + multiBonus * (count / multiStep), maxRate);
}

void ComboManager::AddScore(int add, EDestructReason reason, bool addEnergy) {
    // Multiplies before it divides, as whole numbers would lose the rate otherwise: 70 at 150
    // percent gives 105.
    ScoreManager::Instance().AddScore(add * ScoreRate() / percent, true);
    if (!addEnergy) return;
    EnergyController::Instance().Add(static_cast<float>(MyDebug::IsEndlessLevel() ? add / 2 : add));
    if (reason != EDestructReason::BoomWave) PlayerSkillController::Instance().AddPower(add);
}

void ComboManager::AddCombo(int add) {
    if (add <= 0) return Log::Error("{}", add);
    combo += add;
    // A timer that already holds more than the duration, as in the grace after a power-up, is not
    // cut short by a step.
    timer = std::max(timer, duration);
    if (combo < firstShown) return;

    // Passes the count before this step, so going from 19 to 21 crosses the threshold of 20, while
    // going from 20 to 21 does not cross it again.
    StartKeepComboTimer(combo - add);
    bestCombo = std::max(bestCombo, combo);
    MsgType::AddCombo.Broadcast(combo, add);
    UIComboManager::Instance().AddCombo(add);
}

void ComboManager::CheckKeepComboHalfway() {
    // From 0, every threshold up to the current combo counts as crossed. At 45 the mission for 20
    // is tried first, and the one for 40 only if no mission asks for 20.
    StartKeepComboTimer(0);
}

/// For the first threshold that the combo has crossed since it stood at `from`, and that a mission asks for.
void ComboManager::StartKeepComboTimer(int from) {
    for (const auto& [threshold, type] : keepCombos) {
        if (threshold <= from || threshold > combo) continue;
        const int seconds = MissionManager::Instance().CheckMissionParam(type);
        // An answer of -1 means that there is no countdown to start for this type. The return
        // keeps it to one countdown for each call.
        if (seconds != -1) return UIMissionTimer::AddTimer(type, MsgType::ResetCombo, seconds);
    }
}

void ComboManager::ResetCombo() {
    if (combo == 0) return;
    // Sent before the count is cleared, so Combo() still gives the lost combo at this point.
    MsgType::ResetCombo.Broadcast();
    bestCombo = std::max(bestCombo, combo);
    combo = 0;
    timer = 0;
    UIComboManager::Instance().ResetCombo();
}

void ComboManager::AddTimer(float add) {
    if (timer <= 0) return;
    BumpTimer(add);
    UIComboManager::Instance().UpdateComboMask(false);
}

/// Unlike `AddTimer`, this also starts a timer that has no combo to lose.
void ComboManager::BumpTimer(float add) {
    timer = std::min(maxTimer, timer + add);
}

void ComboManager::OnFrame() {
    if (coinTimer > 0) {
        coinTimer -= Time::Delta();
    } else if (timer > 0) {
        // Besides sparing the timer, this return skips UpdateBonus, so the bonus clock stands
        // still in these frames too.
        if (TheHero().IsPowerup()) return;
        timer = std::max(0.0f, timer - Time::Delta());
        UIComboManager::Instance().UpdateComboMask(false);
        if (timer <= 0) ResetCombo();
    }
    UpdateBonus();
}
