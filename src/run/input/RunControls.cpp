/*
 * Routes the left and right controls of a run to the hero. A side's handler first moves its
 * visible button, then asks IsSwitching which action that side carries and calls the jetpack or
 * dash handler. Those handlers look at the hero's state and decide whether anything happens. Hold
 * and press times come from the tap areas, while the visible buttons and the mask are only for
 * display.
 */
#include "run/input/RunControls.h"

#include "core/state/RuntimeData.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "ui/widgets/TouchButton.h"

namespace {

constexpr Vec2 coinsWithoutPause{34, 0};

// Can be null, so the handlers below test it before use.
RunHero* Hero() {
    return GameManager::Instance().Player.Get();
}

// The check holds back only the button's own press. The caller still goes on to the action, which
// has its own conditions.
void PressUnlessDisabled(TouchButton& button) {
    if (!button.IsButtonDisabled()) button.OnPointerDown();
}

}  // namespace

bool RunControls::IsSwitching() const {
    return RuntimeData::Instance().switchOn;
}

TouchButton& RunControls::GetJetpackButton() const {
    return IsSwitching() ? *tapRight : *tapLeft;
}

TouchButton& RunControls::GetDashButton() const {
    return IsSwitching() ? *tapLeft : *tapRight;
}

TouchButton& RunControls::GetJetpackButtonUI() const {
    return IsSwitching() ? *rightBtn : *leftBtn;
}

TouchButton& RunControls::GetDashButtonUI() const {
    return IsSwitching() ? *leftBtn : *rightBtn;
}

Image& RunControls::GetDashButtonMask() const {
    return IsSwitching() ? *leftBtnMask : *rightBtnMask;
}

bool RunControls::IsJetpackPressed() const {
    return GetJetpackButton().IsPressed();
}

float RunControls::GetJetpackHoldTime() const {
    return GetJetpackButton().HoldTime();
}

float RunControls::GetDashHoldTime() const {
    return GetDashButton().HoldTime();
}

float RunControls::GetJetpackLastPressTime() const {
    return GetJetpackButton().LastPressTime();
}

float RunControls::GetDashLastPressTime() const {
    return GetDashButton().LastPressTime();
}

void RunControls::OnLeftPress() {
    PressUnlessDisabled(*leftBtn);
    IsSwitching() ? OnDashPress() : OnJetpackPress();
}

// The release is sent without a disabled check, so a button that was disabled while held still
// gets its pointer-up.
void RunControls::OnLeftRelease() {
    leftBtn->OnPointerUp();
    IsSwitching() ? OnDashRelease() : OnJetpackRelease();
}

void RunControls::OnRightPress() {
    PressUnlessDisabled(*rightBtn);
    IsSwitching() ? OnJetpackPress() : OnDashPress();
}

void RunControls::OnRightRelease() {
    rightBtn->OnPointerUp();
    IsSwitching() ? OnJetpackRelease() : OnDashRelease();
}

void RunControls::OnJetpackPress() {
    if (auto* hero = Hero(); hero && !hero->IsHurting()) hero->FloatStart();
}

// The press may have been refused while the hero was hurting, so a release stops only a float that
// is running.
void RunControls::OnJetpackRelease() {
    if (auto* hero = Hero(); hero && hero->IsFloating()) hero->FloatStop();
}

void RunControls::OnDashPress() {
    if (auto* hero = Hero(); hero && !hero->IsHurting() && !hero->IsPowerup()) hero->Dash(false);
}

void RunControls::EnableTapLeft(bool value) {
    tapLeftImage->takesTouches = value;
}

void RunControls::EnableTapRight(bool value) {
    tapRightImage->takesTouches = value;
}

void RunControls::SetPauseBtn(bool show) {
    show ? pauseBtn->Show() : pauseBtn->Hide();
    TheRunHooks().ShiftCoins(show ? Vec2{0, 0} : coinsWithoutPause);
}
