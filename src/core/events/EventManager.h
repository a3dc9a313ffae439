#pragma once

#include "core/base/Singleton.h"
#include "engine/content/EventList.h"

class Animator;
class SpriteRenderer;

/// Plays a scene's authored story, one event list after the other. Each step ends by calling `EventEnd`, at once or
/// through one of the timed operations here.
class EventManager : public Singleton<EventManager> {
public:
    static void Describe(Type<EventManager>& type);

    /// Plays a step, unless the story is past it.
    void InvokeEvent(int index);
    /// Goes on to the next step that is not empty.
    void EventEnd();
    /// Ends the step after some seconds of real time, unless it has ended by then.
    void Sleep(float time);
    void Sleep() { Sleep(sleepInterval); }
    float SleepInterval() const { return sleepInterval; }
    void SetSleepInterval(float seconds) { sleepInterval = seconds; }

    /// The object CameraPositions/CameraPosition{index}, or null.
    SceneObject* GetCameraPos(int index) const;
    void CameraToPos(int to, float time);
    /// Moves the camera in the position's own time.
    void CameraToPosOnly(int to);
    /// The same, and ends the step on arrival.
    void CameraToPosEvent(int to);

    void LoadScene(int index);
    /// Loads the tutorial while that is unfinished, and else the home scene.
    void FirstLoadScene();

    void SetCurrAnimator(Ref<Animator> animator) { anim = animator; }
    void SetAnimatorTriggerOnly(const std::string& trigger);
    void FadeIn(Ref<SpriteRenderer> renderer);
    /// One short pulse.
    void ScaleTween(Ref<SceneObject> target);

    bool isAutoStarted = true;
    std::vector<EventList> events;
    std::vector<float> cameraMoveTime;  ///< For positions 2, 3 and so on.
    Ref<Animator> anim;

private:
    void OnStart() override;
    float MoveTimeTo(int position) const;

    int currEventIndex = 0;
    float sleepInterval = 1.2f;
};
