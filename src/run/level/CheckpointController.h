#pragma once

#include "engine/scene/Behaviour.h"

/// While it is enabled, a hero who runs out of energy starts again at the level's checkpoint. It also runs the
/// tutorial's drills, which repeat the stretch after the checkpoint until the player has got it.
class CheckpointController : public Behaviour {
public:
    static void Describe(Type<CheckpointController>& type);

    // The tutorial's steps arm the drills.
    void NeedDodgeMissileListener(bool value) { needDodgeMissileListener = value; }
    void NeedCrashMissileListener(bool value) { needCrashMissileListener = value; }
    void NeedPerfectListener(bool value) { needPerfectListener = value; }
    void NeedRewardOverListener(bool value) { needRewardOverListener = value; }
    void NeedHeroUIBackListener(bool value) { needHeroUIBackListener = value; }

    void ResetCount() { count = 0; }
    void ResetFailCount() { failcount = 0; }
    void IncreCount() { ++count; }
    void IncreFailCount() { ++failcount; }
    /// For the end of a drill's stretch, which the hero also reaches when the missile hit it. It counts a failure of
    /// any drill that is still armed: too many of those end the step.
    void FailDrill();
    void CheckNextTile(const std::string& tileName);

private:
    void OnEnable() override;
    void OnDisable() override { UnlistenAll(); }

    void OnRunoutEnergy();
    void CameraScrollbackComplete(float checkpoint);

    void OnDodgeMissile(bool isCurveMissile, bool isDodged);
    void OnCrashMissile();
    void OnPerfect();
    void OnPerfectFailed();
    void OnRewardOver();
    void OnHeroUIBack();
    /// Whether that makes enough.
    bool CountSuccess();
    void ResetCounts();

    bool needDodgeMissileListener = false;
    bool needCrashMissileListener = false;
    bool needPerfectListener = false;
    bool needRewardOverListener = false;
    bool needHeroUIBackListener = false;
    int count = 0;  ///< Successes in the current drill.
    int failcount = 0;
};
