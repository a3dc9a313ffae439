/*
 * Gives UIManager its controls. It registers their fields and handlers by name, then turns presses
 * on the left and right into floating and dashing. IsSwitching is read anew at each call and swaps
 * the tap areas, the visible buttons and the dash mask together. A side's handler updates its
 * visible button first and then calls the action handler, which checks the hero's state.
 */
#include "actors/hero/PlayerController.h"
#include "actors/score/CoinManager.h"
#include "actors/skills/PowerBarController.h"
#include "core/state/RuntimeData.h"
#include "engine/animation/Animator.h"
#include "run/flow/GameManager.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TouchButton.h"

namespace {

constexpr Vec2 coinsWithoutPause{34, 0};

PlayerController* Hero() {
    return GameManager::Instance().Player.Get();
}

// A disabled button shows no press, yet the action handler is still called after it.
void PressUnlessDisabled(TouchButton& button) {
    if (!button.IsButtonDisabled()) button.OnPointerDown();
}

}  // namespace

// The quoted names are plain strings, so renaming a member does not rename its entry here.
void UIManager::DescribeControls(Type<UIManager>& type) {
    using M = UIManager;
    type.Field("taps", &M::taps).Field("tapLeft", &M::tapLeft).Field("tapRight", &M::tapRight);
    type.Field("tapLeftImage", &M::tapLeftImage).Field("tapRightImage", &M::tapRightImage);
    type.Field("leftBtn", &M::leftBtn).Field("leftBtnMask", &M::leftBtnMask);
    type.Field("rightBtn", &M::rightBtn).Field("rightBtnMask", &M::rightBtnMask);
    type.Field("skillBtn", &M::skillBtn).Field("skillBtnMask", &M::skillBtnMask).Field("pauseBtn", &M::pauseBtn);
    type.Field("powerbar", &M::powerbar).Field("floatHint", &M::floatHint);
    type.Operation("OnLeftPress", &M::OnLeftPress).Operation("OnLeftRelease", &M::OnLeftRelease);
    type.Operation("OnRightPress", &M::OnRightPress).Operation("OnRightRelease", &M::OnRightRelease);
    type.Operation("OnBoostDash", &M::OnBoostDash).Operation("SetPauseBtn", &M::SetPauseBtn);
}

bool UIManager::IsSwitching() const {
    return RuntimeData::Instance().switchOn;
}

// This is the area that takes the touch, and the hold and press times are read from it. The button
// that the player sees comes from GetJetpackButtonUI.
TouchButton& UIManager::GetJetpackButton() const {
    return IsSwitching() ? *tapRight : *tapLeft;
}

TouchButton& UIManager::GetDashButton() const {
    return IsSwitching() ? *tapLeft : *tapRight;
}

TouchButton& UIManager::GetJetpackButtonUI() const {
    return IsSwitching() ? *rightBtn : *leftBtn;
}

TouchButton& UIManager::GetDashButtonUI() const {
    return IsSwitching() ? *leftBtn : *rightBtn;
}

// Must choose its side by the same test as GetDashButtonUI, or the cooldown would be drawn over
// the jetpack button.
Image& UIManager::GetDashButtonMask() const {
    return IsSwitching() ? *leftBtnMask : *rightBtnMask;
}

bool UIManager::IsJetpackPressed() const {
    return GetJetpackButton().IsPressed();
}

float UIManager::GetJetpackHoldTime() const {
    return GetJetpackButton().HoldTime();
}

float UIManager::GetDashHoldTime() const {
    return GetDashButton().HoldTime();
}

float UIManager::GetJetpackLastPressTime() const {
    return GetJetpackButton().LastPressTime();
}

float UIManager::GetDashLastPressTime() const {
    return GetDashButton().LastPressTime();
}

// With the switch on, a left press still moves leftBtn but calls OnDashPress; with it off,
// OnJetpackPress.
void UIManager::OnLeftPress() {
    PressUnlessDisabled(*leftBtn);
    IsSwitching() ? OnDashPress() : OnJetpackPress();
}

void UIManager::OnLeftRelease() {
    leftBtn->OnPointerUp();
    IsSwitching() ? OnDashRelease() : OnJetpackRelease();
}

void UIManager::OnRightPress() {
    PressUnlessDisabled(*rightBtn);
    IsSwitching() ? OnJetpackPress() : OnDashPress();
}

void UIManager::OnRightRelease() {
    rightBtn->OnPointerUp();
    IsSwitching() ? OnJetpackRelease() : OnDashRelease();
}

void UIManager::OnJetpackPress() {
    if (auto* hero = Hero(); hero && !hero->IsHurting()) hero->FloatStart();
}

// A press while hurting starts no float, so the release has to check that there is one to stop.
void UIManager::OnJetpackRelease() {
    if (auto* hero = Hero(); hero && hero->IsFloating()) hero->FloatStop();
}

// A hurting hero or one in a powerup does not dash. The false marks a plain dash.
void UIManager::OnDashPress() {
    if (auto* hero = Hero(); hero && !hero->IsHurting() && !hero->IsPowerup()) hero->Dash(false);
}

void UIManager::EnableTapLeft(bool value) {
    tapLeftImage->takesTouches = value;
}

void UIManager::EnableTapRight(bool value) {
    tapRightImage->takesTouches = value;
}

void UIManager::SetPauseBtn(bool show) {
    show ? pauseBtn->Show() : pauseBtn->Hide();
    const CoinManager& coins = CoinManager::Instance();
    // Without a rectTransform the pause button has still been switched; only the coins stay where
    // they are.
    if (!coins.rectTransform) return;
    // Worked out from the default position and not the present one, so hiding twice moves the
    // coins 34 along x, not 68.
    coins.rectTransform->SetAnchoredPosition(show ? coins.DefaultPos() : coins.DefaultPos() + coinsWithoutPause);
}
