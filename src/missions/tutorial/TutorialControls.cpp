/*
 * Sets which action a tutorial step allows, and ties the game's time to the fly button. A step
 * turns a listener on, and from then on OnFrame polls the button on each frame. The fly listener
 * runs until a step turns it off, while the fall listener turns itself off and ends the step.
 */
#include "actors/hero/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "run/flow/GameManager.h"
#include "ui/panels/UIManager.h"

namespace {

// A hold has to last longer than this, so a brief tap does not set the game going in
// WaitForFlight.
constexpr float shortestHold = 0.15f;

void SetJetpackVolume(float volume) {
    if (AudioSource* sound = TheHero().JetpackSound()) sound->SetVolume(volume);
}

}  // namespace

void TutorialEventManager::DescribeControls(Type<TutorialEventManager>& type) {
    using M = TutorialEventManager;
    type.Operation("EnableTapAll", &M::EnableTapAll);
    // The name is registered twice, so that a step may call it plainly or with a delay as its
    // argument.
    type.Operation("EnableTapBoth", &M::EnableTapBoth).Operation("EnableTapBoth", &M::Delayed<&M::EnableTapBoth>);
    type.Operation("EnableTapLeft", &M::EnableTapLeft).Operation("EnableTapLeft", &M::Delayed<&M::EnableTapLeft>);
    type.Operation("EnableTapRight", &M::EnableTapRight).Operation("EnableTapRight", &M::Delayed<&M::EnableTapRight>);
    type.Operation("DisableTapBoth", &M::DisableTapBoth).Operation("DisableTapBoth", &M::Delayed<&M::DisableTapBoth>);
    type.Operation("NeedFlyListener", &M::SetNeedFlyListener).Operation("NeedFallListener", &M::SetNeedFallListener);
}

void TutorialEventManager::DisableTapBoth() {
    currAction = ETutorialAction::None;
    const Ref<PlayerController> hero = CurrentHero();
    if (hero && hero->IsFloating()) hero->FloatStop();
}

void TutorialEventManager::OnFrame() {
    if (needFlyListener) WaitForFlight();
    if (needFallListener) WaitForRelease();
}

void TutorialEventManager::WaitForFlight() {
    const UIManager& ui = UIManager::Instance();
    const bool isHeld = ui.IsJetpackPressed() && ui.GetJetpackHoldTime() > shortestHold;
    // The finger may have come down before the step allowed flight.
    if (isHeld && !TheHero().IsFloating()) TheHero().FloatStart();
    SetTimeScale(isHeld ? 1 : 0);
    SetJetpackVolume(isHeld ? 1 : 0);
}

void TutorialEventManager::WaitForRelease() {
    if (UIManager::Instance().IsJetpackPressed()) return SetTimeScale(0);
    SetJetpackVolume(1);
    // This comes before EventEnd, which runs the next step's calls at once. If one of them turns
    // the listener on again, clearing it afterwards would undo that.
    needFallListener = false;
    EventEnd();
}
