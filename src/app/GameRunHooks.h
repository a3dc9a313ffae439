/*
 * Declares the one implementation of RunHooks that Game provides, so that the run can reach
 * missions, actors, screens and services through an interface of its own.
 */
#pragma once

#include "run/flow/RunHooks.h"

/// The run's hooks, as the game's missions, actors, screens and services answer them.
class GameRunHooks : public RunHooks {
public:
    void CameHome() override;
    void ShowPlay() override;
    void StartCounting() override;
    void ShowTutorial() override;
    void HideHeroScreen() override;
    void StopCounting() override;
    int Score() const override;
    void TellRecord(int record) override;
    void ReportBest(int score, int levelNumber) override;

    void InitMissions() override;
    void ShowStart() override;
    // Gives -1 when there is no tutorial.
    int TutorialStep() const override;
    void SetTutorialStep(int step) override;
    void EndTutorialStep() override;
    void RestoreCheckpoint(int score) override;
    // True only when a combo was running and got the time.
    bool ProlongCombo(float seconds) override;
    void StopCombo() override;
    void StandDown() override;
    void GiftEnergy(float seconds) override;
    void ResetEnergyDrain() override;
    void RaiseEnergyLevel() override;
    bool IsSkillInUse() const override;
    void TakeShot() override;

    void FloatScore(int value, Vec2 from, const std::string& sound, float pitch, float delay) override;
    // Measured from the coins' default position.
    void ShiftCoins(Vec2 shift) override;
    // Null while there is no pause panel, so test it before use.
    Ref<TouchButton> ResumeButton() const override;
};
