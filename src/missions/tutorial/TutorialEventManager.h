#pragma once

#include "core/enums/ETutorialAction.h"
#include "engine/content/EventList.h"
#include "engine/scene/Behaviour.h"

/// Plays a tutorial or a guide: a list of steps, each a list of calls. A step lasts until something calls `EventEnd`.
/// Delays are in real time, so they pass while a step holds the game.
class TutorialEventManager : public Behaviour {
public:
    static void Describe(Type<TutorialEventManager>& type);

    /// That of the tutorial being played, or at home that of the current guide. Null anywhere else.
    static TutorialEventManager* Instance();

    // Steps

    /// Runs a step without making it the current one. One that lies behind is refused.
    void InvokeEvent(int index);
    /// Goes on to the next step that has calls.
    void EventEnd();
    /// Ends the step after a while, unless something else has done so.
    void Sleep(float time);
    void LoadScene(int index);
    /// Loads the first level.
    void Load();
    void InitMission();
    void TutorialEnd();
    void GuideEnd();

    // The controls. Left is flying and right is dashing, whichever sides those are on.

    void EnableTapAll() { currAction = ETutorialAction::Any; }
    void EnableTapBoth() { currAction = ETutorialAction::Dashup; }
    void EnableTapLeft() { currAction = ETutorialAction::Fly; }
    void EnableTapRight() { currAction = ETutorialAction::Dash; }
    /// Also ends a flight.
    void DisableTapBoth();

    /// While this is on, the game runs only as long as the fly side is held.
    bool NeedFlyListener() const { return needFlyListener; }
    void SetNeedFlyListener(bool value) { needFlyListener = value; }
    /// While this is on, holding the fly side freezes the game, and letting go ends the step.
    bool NeedFallListener() const { return needFallListener; }
    void SetNeedFallListener(bool value) { needFallListener = value; }

    // The stage

    /// 0 freezes the game and 1 resumes it; anything else is slow motion. A dash resumes it too.
    void SetTimeScale(float value);
    /// Cheers, with confetti.
    void ShowEmoji();
    /// Camera positions are numbered from 2. None, and an error, when the scene lacks it.
    SceneObject* GetCameraPos(int index) const;
    void CameraToPos(int to, float time);
    /// Ends the step on arrival.
    void CameraToPosEvent(int to);
    void CameraToPosOnly(int to);

    void SetDamageMod(int value);
    void ResetDamageMod();
    void SetBurst(bool value);
    void SetPowerbarThresholdMin(float value);
    void SetPowerbarThresholdMax(float value);
    void SetSkillLocked(bool value);

    // The hero screen

    void HighlightNewAvatar();
    /// These two frame the set of the piece that `HighlightNewAvatar` found.
    void HighlightNewSet();
    void HighlightNewSetBonus();
    void HighlightUpgradeAttr();

    bool isAutoStarted = true;
    std::vector<EventList> events;
    ETutorialAction currAction = ETutorialAction::Any;
    std::vector<float> cameraMoveTime;  ///< From camera position 2.
    int currEventIndex = 0;

private:
    static void DescribeControls(Type<TutorialEventManager>& type);
    static void DescribeStage(Type<TutorialEventManager>& type);
    static void DescribeHighlights(Type<TutorialEventManager>& type);

    /// A step gives a change of the controls a delay as its argument.
    template <auto change>
    void Delayed(float delay) {
        After(delay, change).Unscaled();
    }

    void OnStart() override;
    void OnFrame() override;

    void WaitForFlight();
    void WaitForRelease();
    float MoveTimeTo(int to) const;

    bool needFlyListener = false;
    bool needFallListener = false;
    int newavatarid = 0;
};
