/*
 * Runs the hero's skill bar through charging, full and in use, then back to charging. AddPower
 * fills the bar, OnFrame notices that it is full and counts down a running skill, and UseSkill
 * empties it and raises the price of the next use.
 */
#include "actors/skills/PlayerSkillController.h"

#include <array>

#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "run/flow/GameManager.h"
#include "run/level/FakeTime.h"
#include "run/level/LevelManager.h"

namespace {
/// What each use takes, against the first. The last holds from there on.
constexpr std::array powerRates{100, 150, 250, 350, 450, 550};
}  // namespace

AUTHORABLE(PlayerSkillController);

void PlayerSkillController::Describe(Type<PlayerSkillController>& type) {
    type.Field("thresholdMin", &PlayerSkillController::thresholdMin)
        .Field("thresholdMax", &PlayerSkillController::thresholdMax);
}

int PlayerSkillController::SkillMinLevel() {
    // -1 marks a value not looked up yet.
    if (skillMinLevel == -1) skillMinLevel = MyDebug::Hardcode("skillminlevel");
    return skillMinLevel;
}

bool PlayerSkillController::SkillLocked() {
    return RuntimeData::Instance().level < SkillMinLevel() || skillLocked;
}

void PlayerSkillController::OnStart() {
    player = CurrentHero();
    maxpower = maxpowerBase = Res::Instance().resCharacterData->Get(RuntimeData::Instance().currCharacterID)->skillbar;
}

void PlayerSkillController::OnFrame() {
    // A running skill's countdown also pauses while the hero is disabled.
    if (SkillLocked() || !player || !player->IsEnabled()) return;
    if (state == ESkillState::Using) SpendSkill();
    if (state == ESkillState::Charging && currpower >= maxpower) {
        state = ESkillState::Full;
        MsgType::PowerFull.Broadcast();
    }
}

void PlayerSkillController::SpendSkill() {
    // Levels with a FakeTime count the skill down by its clock instead of the game's.
    timer -= LevelManager::Instance().hasFaketime ? FakeTime::Instance().GetDeltaTime() : Time::Delta();
    if (timer > 0) return;
    state = ESkillState::Charging;
    player->SkillStop();
    MsgType::SkillStop.Broadcast();
}

void PlayerSkillController::AddPower(int add) {
    if (SkillLocked() || state != ESkillState::Charging || TheHero().IsPowerup()) return;
    const auto powerAt = [this](float share) { return static_cast<int>(maxpower * share); };
    // The limits are shares of maxpower. With maxpower 100 and a thresholdMax of 1.2, 90 + 50
    // stops at 120; a share below 1 would keep the bar from ever filling.
    currpower = std::max(std::min(currpower + add, powerAt(thresholdMax)), powerAt(thresholdMin));
}

void PlayerSkillController::UseSkill() {
    // A dead hero's skill would stop time under the screens that follow a death.
    if (state != ESkillState::Full || !player->IsEnabled()) return;
    state = ESkillState::Using;
    timer = duration;
    currpower = 0;
    player->SkillStart();
    MsgType::SkillStart.Broadcast();
    ++skillCounter;
    // Always computed from the base, so the rates do not compound. With a base of 200 and a
    // counter of 1 this is 200 * 150 / 100 = 300; dividing the whole-number rates first would lose
    // the half.
    maxpower = maxpowerBase * powerRates[std::min<std::size_t>(skillCounter, powerRates.size() - 1)] / powerRates[0];
}
