/*
 * Steps through a scene's event lists and provides the operations that those lists call.
 * `InvokeEvent` fires a step; the step leads to `EventEnd`, directly or through a timer, which
 * advances `currEventIndex` and fires the next one. That index only grows, which is how outdated
 * calls are recognised.
 */
#include "core/events/EventManager.h"

#include "core/rules/Constants.h"
#include "core/rules/Guides.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TableTween.h"

AUTHORABLE(EventManager);

namespace {

// `cameraMoveTime` starts at this position, so position 4 reads index 2.
constexpr int firstTimedPosition = 2;
constexpr float restAfterCameraMove = 0.1f;
constexpr float fadeInTime = 0.2f;
constexpr float pulseScale = 1.2f;
constexpr float pulseTime = 0.1f;

}  // namespace

// The casts choose between the two overloads of `Sleep`, which share one name in content. There,
// `SleepInterval` is the setter.
void EventManager::Describe(Type<EventManager>& type) {
    type.Field("isAutoStarted", &EventManager::isAutoStarted)
        .Field("events", &EventManager::events)
        .Field("cameraMoveTime", &EventManager::cameraMoveTime)
        .Field("anim", &EventManager::anim)
        .Operation("InvokeEvent", &EventManager::InvokeEvent)
        .Operation("EventEnd", &EventManager::EventEnd)
        .Operation("Sleep", static_cast<void (EventManager::*)()>(&EventManager::Sleep))
        .Operation("Sleep", static_cast<void (EventManager::*)(float)>(&EventManager::Sleep))
        .Operation("SleepInterval", &EventManager::SetSleepInterval)
        .Operation("CameraToPos", &EventManager::CameraToPos)
        .Operation("CameraToPosOnly", &EventManager::CameraToPosOnly)
        .Operation("CameraToPosEvent", &EventManager::CameraToPosEvent)
        .Operation("LoadScene", &EventManager::LoadScene)
        .Operation("FirstLoadScene", &EventManager::FirstLoadScene)
        .Operation("SetCurrAnimator", &EventManager::SetCurrAnimator)
        .Operation("SetAnimatorTriggerOnly", &EventManager::SetAnimatorTriggerOnly)
        .Operation("FadeIn", &EventManager::FadeIn)
        .Operation("ScaleTween", &EventManager::ScaleTween);
}

void EventManager::OnStart() {
    if (isAutoStarted) InvokeEvent(0);
}

// Leaves `currEventIndex` alone, since only `EventEnd` moves it. The current step may therefore be
// played again.
void EventManager::InvokeEvent(int index) {
    if (index >= std::ssize(events)) return;
    // This also stops a negative index, as the current one starts at 0.
    if (index < currEventIndex) return Log::Warning("event outdated");
    Log::Info("{}", index);
    events[index].Invoke();
}

void EventManager::EventEnd() {
    while (currEventIndex + 1 < std::ssize(events)) {
        // The index advances before the step fires, because a step may call `EventEnd` again at
        // once. With step 0 current and step 1 empty, step 2 fires. If only empty steps remain,
        // the index stops at the last one and nothing fires.
        if (!events[++currEventIndex].IsEmpty()) return InvokeEvent(currEventIndex);
    }
}

void EventManager::Sleep(float time) {
    // The step is captured by value, so a callback that comes after the step has ended sees a
    // different index and does nothing.
    NewSequence().Unscaled().InsertCallback(time, [this, step = currEventIndex] {
        if (currEventIndex == step) EventEnd();
    });
}

SceneObject* EventManager::GetCameraPos(int index) const {
    SceneObject* position = TheWorld().Find(fmt::format("CameraPositions/CameraPosition{}", index));
    if (position) Log::Info("{}", position->name);
    return position;
}

void EventManager::CameraToPos(int to, float time) {
    const SceneObject* target = GetCameraPos(to);
    if (!target) return Log::Error("there is no camera position {}", to);
    TableTween::MoveTo(Camera::Main().Object(),
                       {.position = target->Position(), .time = time, .easetype = Ease::Linear});
}

void EventManager::CameraToPosOnly(int to) {
    CameraToPos(to, MoveTimeTo(to));
}

void EventManager::CameraToPosEvent(int to) {
    CameraToPosOnly(to);
    // The delay is worked out separately from the tween: a move of 2 seconds ends the step after
    // 2.1. A position without a time counts as 0, so the story still goes on, after 0.1 seconds.
    Invoke("EventEnd", MoveTimeTo(to) + restAfterCameraMove);
}

// Three listed times cover positions 2 to 4; for others it logs an error and returns 0.
float EventManager::MoveTimeTo(int position) const {
    const int index = position - firstTimedPosition;
    if (index >= 0 && index < std::ssize(cameraMoveTime)) return cameraMoveTime[index];
    Log::Error("the scene's events have no time for the move to camera position {}", position);
    return 0;
}

void EventManager::LoadScene(int index) {
    TheScenes().Load(index);
}

void EventManager::FirstLoadScene() {
    LoadScene(MyDebug::IsFirstTimeGame() ? MyDebug::NormalSceneIndex : MyDebug::HomeSceneIndex);
}

void EventManager::SetAnimatorTriggerOnly(const std::string& trigger) {
    // Content or `SetCurrAnimator` must have set `anim` before this runs.
    anim->SetTrigger(trigger);
}

void EventManager::FadeIn(Ref<SpriteRenderer> renderer) {
    Fade(*renderer, 1, fadeInTime);
}

void EventManager::ScaleTween(Ref<SceneObject> target) {
    // Two yoyo passes make the one pulse: up to 1.2 and back.
    Scale(*target, pulseScale, pulseTime).Yoyo(2);
}
