/*
 * Plays the steps of a tutorial or guide in order and records when it is finished. An automatic
 * start invokes step 0; after that, each EventEnd moves currEventIndex forward and invokes the
 * step it lands on. That call may come from the step itself, a timer, a mark in the level or a tap
 * on the highlight. TutorialEnd and GuideEnd hide the panel and store the progress, the first also
 * undoing the dash listener and the damage setting.
 */
#include "missions/tutorial/TutorialEventManager.h"

#include "core/analytics/LogManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Build.h"
#include "core/state/RuntimeData.h"
#include "engine/scene/Scenes.h"
#include "missions/model/MissionManager.h"
#include "missions/tutorial/UITutorial.h"
#include "platform/Platform.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunReport.h"
#include "ui/panels/UILoading.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(TutorialEventManager);

void TutorialEventManager::Describe(Type<TutorialEventManager>& type) {
    using M = TutorialEventManager;
    type.Field("isAutoStarted", &M::isAutoStarted).Field("currEventIndex", &M::currEventIndex);
    type.Field("events", &M::events).Field("currAction", &M::currAction).Field("cameraMoveTime", &M::cameraMoveTime);
    type.Operation("InvokeEvent", &M::InvokeEvent).Operation("EventEnd", &M::EventEnd).Operation("Sleep", &M::Sleep);
    type.Operation("LoadScene", &M::LoadScene).Operation("Load", &M::Load).Operation("InitMission", &M::InitMission);
    type.Operation("TutorialEnd", &M::TutorialEnd).Operation("GuideEnd", &M::GuideEnd);
    DescribeControls(type);
    DescribeStage(type);
    DescribeHighlights(type);
}

TutorialEventManager* TutorialEventManager::Instance() {
    const Ref<UITutorial> panel = UITutorial::Instance();
    if (!panel) return nullptr;
    // The lists need not cover every index: one past the end gives null, which callers have to
    // check.
    const auto at = [](const auto& list, int index) { return index < std::ssize(list) ? list[index].Get() : nullptr; };
    const GameManager& game = GameManager::Instance();
    if (game.isTutorial) return at(panel->eventManagers, game.tutorialIndex);
    if (MyDebug::GetSceneIndex() != MyDebug::HomeSceneIndex) return nullptr;
    return at(panel->eventManagersForGuide, UIManager::Instance().currGuideIndex);
}

void TutorialEventManager::OnStart() {
    if (isAutoStarted) InvokeEvent(0);
    Listen(MsgType::DashStart, [this] {
        if (Time::Scale() < 1) SetTimeScale(1);
    });
}

void TutorialEventManager::InvokeEvent(int index) {
    if (index >= std::ssize(events)) return;
    // With currEventIndex at 3, step 2 is refused, step 3 may run again, and step 4 runs early
    // while the index stays at 3.
    if (index < currEventIndex) return Log::Warning("event outdated");
    Log::Info("{}", index);
    events[index].Invoke();
}

void TutorialEventManager::EventEnd() {
    // If steps 1 and 2 have no calls, ending step 0 invokes step 3. The index moves before the
    // step runs, so a step may call EventEnd from within its own calls. On the last step this does
    // nothing.
    while (currEventIndex < std::ssize(events) - 1)
        if (!events[++currEventIndex].IsEmpty()) return InvokeEvent(currEventIndex);
}

void TutorialEventManager::Sleep(float time) {
    After(time, [this, step = currEventIndex] {
        // A tap or a mark may have ended the step during the wait. Without this check the timer
        // would cut the following step short.
        if (currEventIndex == step) EventEnd();
    }).Unscaled();
}

void TutorialEventManager::LoadScene(int index) {
    TheScenes().Load(index);
}

void TutorialEventManager::Load() {
    GameManager::Instance().levelIndex = 0;
    UILoading& loading = *UIManager::Instance().loading;
    loading.SetSceneIndex(MyDebug::NormalSceneIndex);
    loading.Object().SetActive(true);
}

void TutorialEventManager::InitMission() {
    MissionManager::Instance().InitMissionData();
}

void TutorialEventManager::TutorialEnd() {
    GameManager& game = GameManager::Instance();
    Unlisten(MsgType::DashStart);
    ResetDamageMod();
    UITutorial::Instance()->Hide();
    game.isTutorial = false;

    auto& finished = RuntimeData::Instance().tutFinished;
    // With finished at 2, playing tutorial 2 raises it to 3, while replaying tutorial 1 returns
    // here and reports nothing.
    if (game.tutorialIndex < finished) return;
    finished = game.tutorialIndex + 1;
    Platform::Current().analytics.MissionCompleted(LevelMissionName());
    LogManager::Log(LogEvent::TutorialDone, {finished.Get()});
}

void TutorialEventManager::GuideEnd() {
    UITutorial::Instance()->Hide();
    auto& finished = RuntimeData::Instance().guideFinishedList;
    const int guide = UIManager::Instance().currGuideIndex;
    // A guide that is played again is not entered a second time.
    if (std::ranges::count(*finished, guide) > 0) return;
    finished->push_back(guide);
    finished.Save();
}
