/*
 * Shows the words of the tutorial panel: the dialog, two toasts that stay up, and the closing
 * slide text. The dialog is one label whose opening, bounce and closing are triggers of
 * dialogAnimator. Each toast is kept in a member until its Hide call despawns it.
 */
#include "actors/skills/PowerBarController.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "missions/tutorial/UITutorial.h"
#include "run/camera/SimpleCameraController.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/text/GlyphTextReveal.h"
#include "ui/text/GlyphVertex.h"
#include "ui/text/SlideText.h"
#include "ui/toasts/Toasts.h"

namespace {

constexpr Vec2 besideSkillBar{0.07f, 0};

void Dismiss(Ref<UIMsgText>& toast) {
    // The member is emptied as the toast goes, so hiding twice, or before anything was shown, does
    // nothing.
    if (toast) std::exchange(toast, nullptr)->Despawn();
}

}  // namespace

void UITutorial::SetDialog(const std::string& name) {
    // SetDialogText ignores an empty text and keeps the old words, so there is no change to bounce
    // for.
    if (!MyDebug::Text(name).empty()) dialogAnimator->SetTrigger("Update");
    SetDialogText(name);
}

void UITutorial::SetDialogText(const std::string& name) {
    std::string text = MyDebug::Text(name);
    if (text.empty()) return;
    dialogText->SetText(std::move(text));
    if (auto* reveal = dialogText->Object().Get<GlyphTextReveal>()) reveal->hasTextChanged = true;
}

void UITutorial::ShowDialog(const std::string& name) {
    // The text is set before the trigger, so the dialog does not open on its previous words.
    SetDialogText(name);
    dialogAnimator->SetTrigger("Show");
}

void UITutorial::HideDialog() {
    // Once the dialog is hidden, further calls set no trigger.
    if (!dialogAnimator->IsInState("DialogHided")) dialogAnimator->SetTrigger("Hide");
}

void UITutorial::SetVertexAnimator(bool value) {
    vertexAnimator->SetEnabled(value);
}

void UITutorial::ShowSkillMsg(const std::string& name) {
    const Vec2 bar = UIManager::Instance().powerbar->Object().Position();
    // The bar's position is converted to viewport units first, so the offset of 0.07 is 7% of the
    // view's width on any screen.
    const Vec2 viewport = SimpleCameraController::Instance().cameraUI->WorldToViewport(bar) + besideSkillBar;
    skillmsg = MyDebug::ShowMsg(MyDebug::Text(name), viewport, "MsgTextTutorialSkill").Hold();
}

void UITutorial::HideSkillMsg() {
    Dismiss(skillmsg);
}

void UITutorial::ShowGuideMsg(const std::string& name) {
    // The viewport is read here, so a step has to set its X and Y before showing the toast.
    guidemsg = MyDebug::ShowMsg(MyDebug::Text(name), guidemsgViewport, "MsgTextGuide").Hold();
}

void UITutorial::HideGuideMsg() {
    Dismiss(guidemsg);
}

void UITutorial::ShowSlideText() {
    SlideText::Show(MyDebug::Text("youdidit"), UIManager::Instance().Object());
    SoundManager::Instance().Play("youdidit");
}
