/*
 * Shows what tutorial steps ask for: hint animations, a sliding gesture, highlights and bouncing
 * buttons. UpdateView activates the current TutorialEventManager, whose steps then call the
 * operations that Describe registers here by name. OnHide fades the dialog out, and the next
 * UpdateView makes it opaque again. The dialog and toast operations are registered here too, but
 * their bodies are in UITutorialTexts.cpp.
 */
#include "missions/tutorial/UITutorial.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/WidgetTweens.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "run/input/RunControls.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/text/GlyphVertex.h"
#include "ui/widgets/Highlights.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(UITutorial);

namespace {

constexpr float usualHeight = 450;
constexpr float largestHintScale = 1.33f;
constexpr float gestureSlideTime = 0.3f;

}  // namespace

void UITutorial::Describe(Type<UITutorial>& type) {
    using T = UITutorial;
    type.Base<UIBase>().Field("eventManagers", &T::eventManagers);
    type.Field("eventManagersForGuide", &T::eventManagersForGuide).Required("animator", &T::animator);
    type.Required("dialog", &T::dialog).Required("dialogAnimator", &T::dialogAnimator);
    type.Required("dialogText", &T::dialogText).Field("vertexAnimator", &T::vertexAnimator);
    type.Field("highlightMask", &T::highlightMask);
    type.Field("canvasGroup", &T::canvasGroup).Field("dialogGroup", &T::dialogGroup);

    type.Operation("SetDialog", &T::SetDialog).Operation("SetDialogText", &T::SetDialogText);
    type.Operation("ShowDialog", &T::ShowDialog).Operation("HideDialog", &T::HideDialog);
    type.Operation("SetVertexAnimator", &T::SetVertexAnimator).Operation("ShowSlideText", &T::ShowSlideText);
    type.Operation("ShowSkillMsg", &T::ShowSkillMsg).Operation("HideSkillMsg", &T::HideSkillMsg);
    type.Operation("ShowGuideMsg", &T::ShowGuideMsg).Operation("HideGuideMsg", &T::HideGuideMsg);
    type.Operation("SetGuideMsgViewportX", &T::SetGuideMsgViewportX);
    type.Operation("SetGuideMsgViewportY", &T::SetGuideMsgViewportY);
    type.Operation("ResetGuideMsgViewport", &T::ResetGuideMsgViewport);

    type.Operation("StartAnimation", &T::StartAnimation).Operation("StopAnimation", &T::StopAnimation);
    type.Operation("ShowGesture", &T::ShowGesture).Operation("HideAnimation", &T::HideAnimation);
    type.Operation("SetHighlightMask", &T::SetHighlightMask).Operation("Highlight", &T::Highlight);
    type.Operation("SetHighlightMaskTarget", &T::SetHighlightMaskTarget);
    type.Operation("HighlightLeftButton", &T::HighlightLeftButton);
    type.Operation("HighlightRightButton", &T::HighlightRightButton);
}

Ref<UITutorial> UITutorial::Instance() {
    // Existing may give null, so this can be asked where there is no UIManager.
    const UIManager* ui = UIManager::Existing();
    // The cast is unchecked, so whatever the UIManager holds as its tutorial panel must be a
    // UITutorial.
    return ui ? Ref<UITutorial>(static_cast<UITutorial*>(ui->tutorial.Get())) : nullptr;
}

void UITutorial::OnStart() {
    const float height = UIManager::Instance().Object().Need<RectTransform>().Height();
    // A height of 540 gives a scale of 1.2. At 450 or less it stays 1, and from 598.5 upwards it
    // is held at 1.33.
    animator->Object().SetLocalScale(std::clamp(height / usualHeight, 1.0f, largestHintScale));
}

void UITutorial::UpdateView(Sequence /*sequence*/) {
    dialog->alpha = 1;  // One guide may follow another.
    // The managers' objects wait for this; once active, one with isAutoStarted set plays its step
    // 0. A scene or index without a manager just shows the panel.
    if (TutorialEventManager* steps = TutorialEventManager::Instance()) steps->Object().SetActive(true);
}

void UITutorial::OnHide(Sequence sequence) {
    sequence.Insert(0, Fade(*dialog, 0, 0.35f));
}

void UITutorial::StartAnimation(const std::string& name) {
    animator->SetBool(name, true);
}

void UITutorial::StopAnimation(const std::string& name) {
    animator->SetBool(name, false);
}

void UITutorial::ShowGesture() {
    // Only the first entry of configs is moved. The slide is unscaled, so it also plays while a
    // step holds the game frozen.
    if (!configs.empty()) MoveAnchored(configs.front().ui, configs.front().dst, gestureSlideTime).Unscaled();
}

void UITutorial::HideAnimation() {
    if (configs.empty()) return;
    // The callback captures this reference, so it does not depend on what configs holds when the
    // slide ends.
    const Ref<RectTransform> gesture = configs.front().ui;
    MoveAnchored(gesture, configs.front().src, gestureSlideTime).Unscaled().OnComplete([gesture] {
        gesture->Object().SetActive(true);
    });
}

void UITutorial::SetHighlightMask(bool active) {
    // Describe does not require highlightMask, so it has to be authored or chosen with
    // SetHighlightMaskTarget before this is called.
    highlightMask->SetActive(active);
}

void UITutorial::Highlight(Ref<Image> image) {
    // The function takes a range of images, so the single one is passed as a range of length 1.
    MyDebug::HighlightMasks({&image, 1}, 0.1f, 0.2f, 1, "", true);
    SoundManager::Instance().Play("clickbubble");
}

void UITutorial::HighlightButton(TouchButton& button, bool value) {
    button.needIdlePop = value;
    // This and the interval are written when the bounce is switched off as well, and keep these
    // values afterwards.
    button.idlePopIgnoreStat = true;
    button.idlePopInterval = 0.5f;
}

void UITutorial::HighlightLeftButton(bool value) {
    // Left means the button on the left side here, whatever it does. In TutorialEventManager,
    // EnableTapLeft means flying, on whichever side that is.
    HighlightButton(*UIManager::Instance().Controls().leftBtn, value);
}

void UITutorial::HighlightRightButton(bool value) {
    HighlightButton(*UIManager::Instance().Controls().rightBtn, value);
}
