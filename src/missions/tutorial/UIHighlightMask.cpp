/*
 * Lays a frame over one element and hands the frame's taps on to it. Set shows the mask, fits the
 * frame and remembers the element's TouchButton, and OnLateFrame keeps the fit from then on.
 * OnPress and OnRelease repeat on that button what a direct tap would do, and the release then
 * moves the tutorial on.
 */
#include "missions/tutorial/UIHighlightMask.h"

#include "engine/widgets/Button.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "missions/tutorial/UITutorial.h"

AUTHORABLE(UIHighlightMask);

void UIHighlightMask::Describe(Type<UIHighlightMask>& type) {
    using M = UIHighlightMask;
    type.Required("target", &M::target).Required("arrow", &M::arrow).Required("highlightBtn", &M::highlightBtn);
    type.Field("padding", &M::padding).Field("masks", &M::masks);
    // Set is overloaded, so each cast names the form that is registered.
    type.Operation("Set", static_cast<void (M::*)(Ref<RectTransform>)>(&M::Set));
    type.Operation("Set", static_cast<void (M::*)(Ref<RectTransform>, bool)>(&M::Set));
    type.Operation("Unset", &M::Unset).Operation("OnPress", &M::OnPress).Operation("OnRelease", &M::OnRelease);
}

UIHighlightMask& UIHighlightMask::Instance() {
    Ref<UIHighlightMask>& instance = Registered();
    if (!instance) instance = UITutorial::Instance()->Object().GetInChildren<UIHighlightMask>();
    return *instance;
}

void UIHighlightMask::Set(Ref<RectTransform> t) {
    Object().SetActive(true);
    framed = t;
    Fit();
    targetButton = t->Object().Get<TouchButton>();
    // The arrow pops in only from a scale of 0, so going from one element to the next does not
    // replay it. It runs in unscaled time because a step may have frozen the game.
    if (arrow->Object().LocalScale() == Vec2{0, 0}) Scale(arrow, 1, 0.28f).Ease(Ease::OutBack).Unscaled();
    highlightBtn->isSelfOnly = true;
}

void UIHighlightMask::Set(Ref<RectTransform> t, bool isSelfOnly) {
    // This has to come first, as it sets isSelfOnly to true, which the next line replaces.
    Set(t);
    highlightBtn->isSelfOnly = isSelfOnly;
    highlightBtn->SetEnabled(false);
}

void UIHighlightMask::Unset() {
    Object().SetActive(false);
    targetButton = nullptr;
}

/// The element may still be sliding in, or the window may change its shape.
void UIHighlightMask::OnLateFrame() {
    if (framed) Fit();
}

void UIHighlightMask::Fit() {
    const Rect bounds = framed->WorldBounds();
    // A world width of 200 at a world scale of 2 with a padding of 10 gives 100 + 20 = 120.
    target->SetSize(bounds.Size() / target->Object().WorldScale() + 2 * padding);
    target->Object().SetPosition(bounds.Center());
}

void UIHighlightMask::OnPress() {
    if (!targetButton) return;
    if (Button* look = targetButton->Object().Get<Button>()) look->ShowPressed(true);
    if (targetButton->ButtonPressedFirstTime) targetButton->ButtonPressedFirstTime->Invoke();
    targetButton->OnPress();
}

void UIHighlightMask::OnRelease() {
    // The local reference keeps hold of the button, since a release handler may call Unset, which
    // clears targetButton.
    if (const Ref<TouchButton> button = targetButton) {
        if (Button* look = button->Object().Get<Button>()) look->ShowPressed(false);
        if (button->ButtonReleased) button->ButtonReleased->Invoke();
        button->OnRelease();
    }
    // This also runs when the element has no button, so a tap on it still ends the step. It comes
    // last so that the button has acted before the next step begins.
    if (TutorialEventManager* steps = TutorialEventManager::Instance()) steps->EventEnd();
}
