#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/app/Service.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class TouchButton;

/// What the run has the folders after it do: the missions, the combo, the score and the energy that count a run, the
/// panels that show it, the board and the picture that it leaves. The run's flow, its level, tiles and controls call
/// these at their own moments and in their own order, which is what keeps them from knowing those folders. The game
/// provides the one that does it.
class RunHooks : public Service {
public:
    /// The home scene opened straight after start-up.
    virtual void CameHome() = 0;

    // Start and end

    /// The run's panel comes up.
    virtual void ShowPlay() = 0;
    /// The missions and the combo begin to count, in that order.
    virtual void StartCounting() = 0;
    virtual void ShowTutorial() = 0;
    /// The hero screen that the run was started from goes away.
    virtual void HideHeroScreen() = 0;
    virtual void StopCounting() = 0;
    virtual int Score() const = 0;
    /// The end screen learns the level's best score from before the run.
    virtual void TellRecord(int record) = 0;
    /// A new best score goes to the level's board.
    virtual void ReportBest(int score, int levelNumber) = 0;

    // The level

    /// The level's missions are set up, as it starts.
    virtual void InitMissions() = 0;
    /// The panel that starts a run that is not the tutorial.
    virtual void ShowStart() = 0;
    /// The tutorial's current step; -1 without a tutorial.
    virtual int TutorialStep() const = 0;
    virtual void SetTutorialStep(int step) = 0;
    virtual void EndTutorialStep() = 0;
    /// After a revival at a checkpoint, the buttons and the score are as they were there.
    virtual void RestoreCheckpoint(int score) = 0;
    /// Gives a running combo `seconds` more. False when there is none.
    virtual bool ProlongCombo(float seconds) = 0;
    virtual void StopCombo() = 0;
    /// The energy stops draining, and the run's panel goes, as the run comes to its end.
    virtual void StandDown() = 0;
    /// Gives back `seconds` of the energy's drain.
    virtual void GiftEnergy(float seconds) = 0;
    virtual void ResetEnergyDrain() = 0;
    /// The level's difficulty goes a step up.
    virtual void RaiseEnergyLevel() = 0;
    virtual bool IsSkillInUse() const = 0;
    /// The picture of the run's end that can be shared.
    virtual void TakeShot() = 0;

    // Tiles and controls

    /// The score that a tile gives floats up from it.
    virtual void FloatScore(int value, Vec2 from, const std::string& sound, float pitch, float delay) = 0;
    /// Moves the coin count by `shift` from its usual place.
    virtual void ShiftCoins(Vec2 shift) = 0;
    /// Empty where the scene has no pause panel.
    virtual Ref<TouchButton> ResumeButton() const = 0;
};

/// The game's hooks. Throws where none were provided: the run cannot do without them.
inline RunHooks& TheRunHooks() {
    return App().Use<RunHooks>();
}
