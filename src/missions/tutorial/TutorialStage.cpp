/*
 * Carries out what a step does to the stage: time, camera, cheering, and the settings of the hero
 * and the skill bar. A camera move takes its place from GetCameraPos and its duration from
 * MoveTimeTo. CameraToPosEvent adds a timer to that move, which leads back to EventEnd and so to
 * the next step.
 */
#include "actors/hero/PlayerController.h"
#include "actors/skills/PlayerSkillController.h"
#include "engine/render/Camera.h"
#include "engine/tween/TableTween.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "run/camera/UICameraFollower.h"
#include "run/camera/UIWorldManager.h"
#include "run/flow/GameManager.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"

namespace {

// SlowDown needs a duration, and this one is long enough for the slow motion to last until another
// call changes it.
constexpr float untilFurtherNotice = 10000;
constexpr float cheerTimeScale = 0.2f;
constexpr float cheerTime = 1.2f;
constexpr int firstCameraPos = 2;
constexpr float cameraRest = 0.1f;

}  // namespace

void TutorialEventManager::DescribeStage(Type<TutorialEventManager>& type) {
    using M = TutorialEventManager;
    type.Operation("SetTimeScale", &M::SetTimeScale).Operation("ShowEmoji", &M::ShowEmoji);
    type.Operation("CameraToPos", &M::CameraToPos).Operation("CameraToPosEvent", &M::CameraToPosEvent);
    type.Operation("CameraToPosOnly", &M::CameraToPosOnly);
    type.Operation("SetDamageMod", &M::SetDamageMod).Operation("ResetDamageMod", &M::ResetDamageMod);
    type.Operation("SetBurst", &M::SetBurst).Operation("SetSkillLocked", &M::SetSkillLocked);
    type.Operation("SetPowerbarThresholdMin", &M::SetPowerbarThresholdMin);
    type.Operation("SetPowerbarThresholdMax", &M::SetPowerbarThresholdMax);
}

void TutorialEventManager::SetTimeScale(float value) {
    GameManager& game = GameManager::Instance();
    // Only exactly 0 and 1 go through the pause calls. A value such as 0.5 becomes slow motion and
    // leaves isPaused as it was.
    if (value != 0 && value != 1) return game.SlowDown(value, untilFurtherNotice);
    UIManager::Instance().isPaused = value == 0;
    value == 0 ? game.SetTimeScaleForPause() : game.ResetTimeScaleForPause();
}

void TutorialEventManager::ShowEmoji() {
    MyDebug::ShowEmoji();
    UICameraFollower::Instance().SetEnabled(false);
    UIWorldManager::Instance().confettiEmitter->SetActive(true);
    SoundManager::Instance().Play("confetti");
    // Unlike the slow motion of SetTimeScale, this one is given a short duration, so no later step
    // has to end it.
    GameManager::Instance().SlowDown(cheerTimeScale, cheerTime);
}

SceneObject* TutorialEventManager::GetCameraPos(int index) const {
    // Positions are found by name, so index 2 needs an object "CameraPosition2" under
    // "CameraPositions"; renaming either breaks the move.
    const std::string path = fmt::format("CameraPositions/CameraPosition{}", index);
    SceneObject* position = TheWorld().Find(path);
    if (!position) {
        Log::Error("the tutorial's scene has no {}", path);
        return nullptr;
    }
    Log::Info("{}", position->name);
    return position;
}

void TutorialEventManager::CameraToPos(int to, float time) {
    const SceneObject* target = GetCameraPos(to);
    if (!target) return;
    TableTween::MoveTo(Camera::Main().Object(),
                       {.position = target->Position(), .time = time, .easetype = Ease::Linear});
}

float TutorialEventManager::MoveTimeTo(int to) const {
    // Position 2 reads entry 0 and position 4 reads entry 2. A position below 2 or beyond the list
    // logs an error and gets a time of 0.
    const int index = to - firstCameraPos;
    if (index >= 0 && index < std::ssize(cameraMoveTime)) return cameraMoveTime[index];
    Log::Error("the tutorial has no time for the move to camera position {}", to);
    return 0;
}

void TutorialEventManager::CameraToPosOnly(int to) {
    CameraToPos(to, MoveTimeTo(to));
}

void TutorialEventManager::CameraToPosEvent(int to) {
    CameraToPosOnly(to);
    // A move time of 2 ends the step after 2.1. The timer starts even if the position was not
    // found, so a missing object does not leave the tutorial stuck on this step.
    After(MoveTimeTo(to) + cameraRest, &TutorialEventManager::EventEnd).Unscaled();
}

void TutorialEventManager::SetDamageMod(int value) {
    TheHero().SetDamageMod(value);
}

void TutorialEventManager::ResetDamageMod() {
    // This goes back to the hero's configured value, not to whatever was set before the last
    // SetDamageMod.
    SetDamageMod(TheHero().config->damageMod);
}

void TutorialEventManager::SetBurst(bool value) {
    TheHero().SetBurstEnabled(value);
}

void TutorialEventManager::SetPowerbarThresholdMin(float value) {
    PlayerSkillController::Instance().thresholdMin = value;
}

void TutorialEventManager::SetPowerbarThresholdMax(float value) {
    PlayerSkillController::Instance().thresholdMax = value;
}

void TutorialEventManager::SetSkillLocked(bool value) {
    PlayerSkillController::Instance().SetSkillLocked(value);
}
