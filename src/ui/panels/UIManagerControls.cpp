/*
 * Connects the interface to the controls of a run, which live in a single `ControlsBase` object.
 * The constructor gets that object from `RunAnswers` and the manager owns it until it is destroyed
 * itself, so `makeControls` has to be in place before a manager is built. Button presses, queries
 * and frames are passed straight on, and three of the hero's messages are translated into calls.
 * No control state is kept here, so a change in behaviour belongs in `ControlsBase`.
 */
#include "core/events/MsgType.h"
#include "engine/animation/Animator.h"
#include "ui/panels/ControlsBase.h"
#include "ui/panels/RunAnswers.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SkillBar.h"

// The controls of a run are a class of their own; the scene knows them by the interface's name.

UIManager::UIManager() : controls(RunAnswers::Get().makeControls()) {}

// Defined here and not in the header, where `ControlsBase` is just declared: `unique_ptr` needs
// the complete class to delete it.
UIManager::~UIManager() = default;

void UIManager::DescribeControls(Type<UIManager>& type) {
    using M = UIManager;
    // `Holds` takes in the controls object, whose fields content names as if they were the
    // manager's own. The press and release of jetpack and dash are not among the operations below,
    // so they cannot be reached by name through this list.
    type.Holds(&M::controls).Field("powerbar", &M::powerbar).Field("floatHint", &M::floatHint);
    type.Operation("OnLeftPress", &M::OnLeftPress).Operation("OnLeftRelease", &M::OnLeftRelease);
    type.Operation("OnRightPress", &M::OnRightPress).Operation("OnRightRelease", &M::OnRightRelease);
    type.Operation("OnBoostDash", &M::OnBoostDash).Operation("SetPauseBtn", &M::SetPauseBtn);
}

ControlsBase& UIManager::Controls() const {
    return *controls;
}

void UIManager::ListenToHero() {
    // A scene without taps has no run to control and subscribes to nothing. `OnStart` asks this
    // once, so taps that were set later would not bring the subscriptions back.
    if (!controls->taps) return;
    Listen(MsgType::DashStart, [this] { controls->OnDashStart(); });
    Listen(MsgType::PowerupGet, [this] { controls->OnPowerupGet(); });
    // The controls' end of a power-up hangs on the late message.
    Listen(MsgType::PowerupLateEnd, [this] { controls->OnPowerupEnd(); });
}

void UIManager::OnFrame() {
    // Unlike the subscriptions this does not depend on `taps`, so `ControlsBase::OnFrame` also
    // runs in scenes that have none.
    controls->OnFrame();
}

bool UIManager::IsSwitching() const {
    return controls->IsSwitching();
}

// The manager is const here but the button is not: constness does not pass through the owning
// pointer, so callers can change what they get.
TouchButton& UIManager::GetJetpackButton() const {
    return controls->GetJetpackButton();
}

TouchButton& UIManager::GetDashButton() const {
    return controls->GetDashButton();
}

TouchButton& UIManager::GetJetpackButtonUI() const {
    return controls->GetJetpackButtonUI();
}

TouchButton& UIManager::GetDashButtonUI() const {
    return controls->GetDashButtonUI();
}

Image& UIManager::GetDashButtonMask() const {
    return controls->GetDashButtonMask();
}

bool UIManager::IsJetpackPressed() const {
    return controls->IsJetpackPressed();
}

float UIManager::GetJetpackHoldTime() const {
    return controls->GetJetpackHoldTime();
}

float UIManager::GetDashHoldTime() const {
    return controls->GetDashHoldTime();
}

float UIManager::GetJetpackLastPressTime() const {
    return controls->GetJetpackLastPressTime();
}

float UIManager::GetDashLastPressTime() const {
    return controls->GetDashLastPressTime();
}

void UIManager::OnLeftPress() {
    controls->OnLeftPress();
}

void UIManager::OnLeftRelease() {
    controls->OnLeftRelease();
}

void UIManager::OnRightPress() {
    controls->OnRightPress();
}

void UIManager::OnRightRelease() {
    controls->OnRightRelease();
}

void UIManager::OnJetpackPress() {
    controls->OnJetpackPress();
}

void UIManager::OnJetpackRelease() {
    controls->OnJetpackRelease();
}

void UIManager::OnDashPress() {
    controls->OnDashPress();
}

void UIManager::OnDashRelease() {
    controls->OnDashRelease();
}

void UIManager::OnBoostDash() {
    controls->OnBoostDash();
}

void UIManager::EnableTapLeft(bool value) {
    controls->EnableTapLeft(value);
}

void UIManager::EnableTapRight(bool value) {
    controls->EnableTapRight(value);
}

void UIManager::SetPauseBtn(bool show) {
    controls->SetPauseBtn(show);
}

void UIManager::CheckDashButtonMask() {
    controls->CheckDashButtonMask();
}

void UIManager::CheckSkillButtonMask() {
    controls->CheckSkillButtonMask();
}
