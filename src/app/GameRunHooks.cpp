/*
 * Carries out what a run asks of the rest of the game, by passing each call to the manager or
 * panel concerned. The hooks keep no state of their own. Those for the tutorial, the end screen,
 * the pause panel and the coin display allow for its absence, while the others count on their
 * target being there. Some calls form pairs, such as StartCounting with StopCounting and StandDown
 * with ResetEnergyDrain.
 */
#include "app/GameRunHooks.h"

#include "actors/energy/EnergyController.h"
#include "actors/score/CoinManager.h"
#include "actors/score/FloatText.h"
#include "actors/score/ScoreManager.h"
#include "actors/skills/PlayerSkillController.h"
#include "core/rules/Build.h"
#include "missions/combo/ComboManager.h"
#include "missions/model/MissionManager.h"
#include "missions/model/MissionStatManager.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "missions/tutorial/UITutorial.h"
#include "run/camera/HiResScreenShots.h"
#include "screens/end/UIEndRetry.h"
#include "screens/player/UIPlayer.h"
#include "screens/run/UIPause.h"
#include "screens/run/UIPlay.h"
#include "screens/run/UIStart.h"
#include "services/channel/AndroidSdkManager.h"
#include "services/social/SocialManager.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TouchButton.h"

void GameRunHooks::CameHome() {
    // Only the China build has a channel to query.
    if (MyDebug::IsAndroidChina()) AndroidSdkManager::Instance().StartQuery();
}

void GameRunHooks::ShowPlay() {
    UIPlay::Instance()->Show();
}

void GameRunHooks::StartCounting() {
    MissionStatManager::Instance().RunStart();
    ComboManager::Instance().RunStart();
}

void GameRunHooks::ShowTutorial() {
    UITutorial::Instance()->Show();
}

void GameRunHooks::HideHeroScreen() {
    UIPlayer::Instance()->Hide();
}

void GameRunHooks::StopCounting() {
    MissionStatManager::Instance().RunEnd();
    ComboManager::Instance().RunEnd();
}

int GameRunHooks::Score() const {
    return ScoreManager::Instance().Score();
}

void GameRunHooks::TellRecord(int record) {
    // With no end screen there is nothing to show the record on, and it is dropped.
    if (const Ref<UIEndRetry> endScreen = UIEndRetry::Instance()) endScreen->record = record;
}

void GameRunHooks::ReportBest(int score, int levelNumber) {
    SocialManager::ReportScore(score, SocialManager::Board(levelNumber));
}

void GameRunHooks::InitMissions() {
    MissionManager::Instance().InitMissionData();
}

void GameRunHooks::ShowStart() {
    UIStart::Instance()->Show();
}

int GameRunHooks::TutorialStep() const {
    const TutorialEventManager* steps = TutorialEventManager::Instance();
    // The step is -1 without a tutorial, and in that case the two setters below do nothing.
    return steps ? steps->currEventIndex : -1;
}

void GameRunHooks::SetTutorialStep(int step) {
    if (TutorialEventManager* steps = TutorialEventManager::Instance()) steps->currEventIndex = step;
}

void GameRunHooks::EndTutorialStep() {
    if (TutorialEventManager* steps = TutorialEventManager::Instance()) steps->EventEnd();
}

void GameRunHooks::RestoreCheckpoint(int score) {
    UIPlay::Instance()->ResetButtonGroup();
    ScoreManager::Instance().RestoreScore(score);
}

bool GameRunHooks::ProlongCombo(float seconds) {
    ComboManager& combo = ComboManager::Instance();
    // A combo of 0 or 1 is not worth keeping alive: it gets no time and the caller is told so.
    // From 2 on, the seconds are added.
    if (combo.Combo() <= 1) return false;
    combo.AddTimer(seconds);
    return true;
}

void GameRunHooks::StopCombo() {
    // Switches the manager itself off, where StopCounting tells it that the run has ended. No hook
    // here switches it on again.
    ComboManager::Instance().SetEnabled(false);
}

void GameRunHooks::StandDown() {
    // The drain's modifier stays at 0 until it is set again, which ResetEnergyDrain does with 1.
    EnergyController::Instance().SetDecreaseMod(0);
    UIPlay::Instance()->Hide();
}

void GameRunHooks::GiftEnergy(float seconds) {
    EnergyController& energy = EnergyController::Instance();
    // The gift is measured in time, so it grows with the current speed: 5 seconds at a speed of 2
    // add 10.
    energy.Add(seconds * energy.CurrSpeed());
}

void GameRunHooks::ResetEnergyDrain() {
    EnergyController::Instance().SetDecreaseMod(1);
}

void GameRunHooks::RaiseEnergyLevel() {
    // No upper limit is applied here.
    ++EnergyController::Instance().currlevel;
}

bool GameRunHooks::IsSkillInUse() const {
    // A skill that is full but not yet started does not count.
    return PlayerSkillController::Instance().State() == ESkillState::Using;
}

void GameRunHooks::TakeShot() {
    HiResScreenShots::Instance().TakeHiResShot();
}

void GameRunHooks::FloatScore(int value, Vec2 from, const std::string& sound, float pitch, float delay) {
    FloatText::Instance().AddScore(value, from, sound, pitch, delay);
}

void GameRunHooks::ShiftCoins(Vec2 shift) {
    const CoinManager& coins = CoinManager::Instance();
    if (!coins.rectTransform) return;
    // The shift is taken from the default position and not from the present one, so repeated calls
    // do not add up. A shift of (0, 10) given twice moves the coins by 10, and a zero shift puts
    // them back.
    coins.rectTransform->SetAnchoredPosition(coins.DefaultPos() + shift);
}

Ref<TouchButton> GameRunHooks::ResumeButton() const {
    const Ref<UIPause> panel = UIPause::Instance();
    return panel ? panel->ResumeButton() : nullptr;
}
