/*
 * Small behaviours that authored data and other widgets switch on. One passes a list of buttons on
 * to be shown or hidden, one checks a text's width each frame, and the other two run tweens on
 * unscaled time. The bubble stays active until its closing tween completes, and that completion
 * also readies it for the next Show.
 */
#include "ui/widgets/SmallWidgets.h"

#include "engine/input/Input.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/panels/RunAnswers.h"

AUTHORABLE(UIButtonGroups);
AUTHORABLE(UITextSizeAdapter);
AUTHORABLE(UIBubble);
AUTHORABLE(BestTween);

void UIButtonGroups::Describe(Type<UIButtonGroups>& type) {
    type.Required("buttons", &UIButtonGroups::buttons).Operation("Set", &UIButtonGroups::Set);
}

void UIButtonGroups::Set(bool on) {
    on ? MyDebug::ShowButtons(buttons) : MyDebug::HideButtons(buttons);
}

void UITextSizeAdapter::Describe(Type<UITextSizeAdapter>& type) {
    type.Required("text", &UITextSizeAdapter::text).Required("rectTransform", &UITextSizeAdapter::rectTransform);
    type.Field("extraX", &UITextSizeAdapter::extraX);
}

void UITextSizeAdapter::OnFrame() {
    const float width = text->PreferredWidth() + extraX;
    if (rectTransform->Width() != width) rectTransform->SetWidth(width);
}

void UIBubble::Describe(Type<UIBubble>& type) {
    type.Required("rootTransform", &UIBubble::rootTransform).Operation("Show", &UIBubble::Show);
}

// The pause panel shows a bubble too, so it moves on unscaled time.
void UIBubble::Show() {
    Object().SetActive(true);
    PopOpen(rootTransform).Unscaled();
}

void UIBubble::OnFrame() {
    // A finger that stays down passes the touch test on each frame, and isExiting keeps it from
    // starting the shrink again.
    if (isExiting || (TheInput().Touches().empty() && !TheInput().AnyPointerWentDown())) return;
    isExiting = true;
    Scale(rootTransform, 0, 0.2f).Ease(NamedCurve("inback")).Unscaled().OnComplete([this] {
        Object().SetActive(false);
        isExiting = false;
    });
}

void BestTween::Describe(Type<BestTween>& type) {
    type.Required("target", &BestTween::target).Field("rotateTo", &BestTween::rotateTo);
}

void BestTween::OnStart() {
    const auto thud = [] {
        RunAnswers::Get().shakeScreen(0.8f, 0.3f);
        SoundManager::Instance().Play("best");
    };
    // The badge shrinks or grows to 1 and turns together for 0.25 s. The thud hangs on the start
    // of the last step, so shake and sound come as the badge lands.
    NewSequence()
        .Unscaled()
        .Append(Scale(target, 1, 0.25f).Ease(Ease::InQuad))
        .Join(Rotate(target, rotateTo, 0.25f).Ease(Ease::InQuad))
        .Append(Scale(target, 1.2f, 0.1f).Yoyo(2).OnStart(thud));
}
