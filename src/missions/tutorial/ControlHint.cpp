/*
 * Enabling picks the button, poses the hint for its side and starts the bounce; each late frame
 * then follows the button, until disabling stops the bounce.
 */
#include "missions/tutorial/ControlHint.h"

#include "missions/tutorial/UITutorial.h"
#include "run/input/RunControls.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(ControlHint);

void ControlHint::Describe(Type<ControlHint>& type) {
    type.Field("control", &ControlHint::control).Required("hand", &ControlHint::hand);
    type.Required("leftKeys", &ControlHint::leftKeys).Required("rightKeys", &ControlHint::rightKeys);
}

void ControlHint::OnEnable() {
    const UIManager& ui = UIManager::Instance();
    button = control == Control::Fly ? ui.GetJetpackButtonUI() : ui.GetDashButtonUI();
    // The side is worked out only here, so a layout changed while the hint shows takes effect when
    // it is next enabled.
    const bool isLeft = button == ui.Controls().leftBtn;
    hand->SetLocalScale({isLeft ? 1 : -1, 1});
    leftKeys->SetActive(isLeft);
    rightKeys->SetActive(!isLeft);
    UITutorial::HighlightButton(*button, true);
}

void ControlHint::OnDisable() {
    if (button) UITutorial::HighlightButton(*button, false);
}

void ControlHint::OnLateFrame() {
    Object().SetPosition(button->Object().Position());
}
