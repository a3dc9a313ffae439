/*
 * Fills in the hooks of ControlsBase for a run. Left and right events become jetpack or dash
 * events according to IsSwitching, and the button getters follow the same setting, so a caller can
 * ask for the dash button without knowing its side. OnFrame and the dash and powerup hooks keep
 * the buttons and masks in step with the hero.
 */
#pragma once

#include "ui/panels/ControlsBase.h"

/// What the controls of a run do to the hero, its coins and the run's flow.
class RunControls : public ControlsBase {
public:
    bool IsSwitching() const override;
    TouchButton& GetJetpackButton() const override;
    TouchButton& GetDashButton() const override;
    TouchButton& GetJetpackButtonUI() const override;
    TouchButton& GetDashButtonUI() const override;
    Image& GetDashButtonMask() const override;

    bool IsJetpackPressed() const override;
    float GetJetpackHoldTime() const override;
    float GetDashHoldTime() const override;
    float GetJetpackLastPressTime() const override;
    float GetDashLastPressTime() const override;

    void OnLeftPress() override;
    void OnLeftRelease() override;
    void OnRightPress() override;
    void OnRightRelease() override;
    void OnJetpackPress() override;
    void OnJetpackRelease() override;
    void OnDashPress() override;
    // Empty because a dash is complete once pressed; the side handlers still call it on release.
    void OnDashRelease() override {}
    void OnBoostDash() override;

    void EnableTapLeft(bool value) override;
    void EnableTapRight(bool value) override;
    void SetPauseBtn(bool show) override;
    void CheckDashButtonMask() override;
    void CheckSkillButtonMask() override;

    void OnDashStart() override;
    void OnPowerupGet() override;
    void OnPowerupEnd() override;
    void OnFrame() override;
};
