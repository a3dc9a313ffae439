/*
 * Registers the interface's fields and operations by name, indexes its panels and keeps the stack
 * of pages. `OnCreate` builds `UIDict` from the authored `UIPages`, and `OnStart` subscribes to
 * the hero's messages and readies the black screen. `PushUI` and `PopUI` share `uistack` and the
 * `isPushing` flag, which keeps a pop from undoing a push that is still under way.
 */
#include "ui/panels/UIManager.h"

#include "ui/panels/TutorialBase.h"
#include "ui/panels/UILoading.h"
#include "ui/widgets/Countdown.h"

AUTHORABLE(UIManager);

namespace {

using M = UIManager;

void DescribeFeedback(Type<M>& type) {
    type.Operation("RewardCoins", &M::RewardCoins).Operation("RewardStamina", &M::RewardStamina);
    type.Operation("Flash", &M::Flash).Operation("OnPurchaseAudio", &M::OnPurchaseAudio);
    type.Operation("OnButtonPress", &M::OnButtonPress).Operation("OnButtonPressAudio", &M::OnButtonPressAudio);
    type.Operation("OnButtonRelease", &M::OnButtonRelease).Operation("OnButtonReleaseAudio", &M::OnButtonReleaseAudio);
}

void DescribeHome(Type<M>& type) {
    type.Field("rooms", &M::rooms).Field("currGuideIndex", &M::currGuideIndex);
    type.Operation("ShowHomeScene", &M::ShowHomeScene).Operation("CheckGuide", &M::CheckGuide);
}

void DescribeRunEnd(Type<M>& type) {
    type.Field("retry", &M::retry).Operation("HideRetry", &M::HideRetry);
    type.Operation("OnRetryRelease", &M::OnRetryRelease).Operation("OnNext", &M::OnNext);
    type.Operation("OnLeave", &M::OnLeave).Operation("OnHome", &M::OnHome).Operation("OnReplay", &M::OnReplay);
}

void DescribeSettings(Type<M>& type) {
    type.Operation("SetMusic", &M::SetMusic).Operation("SetMusicVolume", &M::SetMusicVolume);
    type.Operation("SetSound", &M::SetSound).Operation("SetSwitch", &M::SetSwitch).Operation("SetLang", &M::SetLang);
    type.Operation("ShowLeaderboard", &M::ShowLeaderboard).Operation("OnTutorial", &M::OnTutorial);
    type.Operation("ResetData", &M::ResetData).Operation("UnlockData", &M::UnlockData);
}

}  // namespace

// The lists are split by topic, and all of them fill the same type. A new field or operation needs
// an entry in one of them to be known by name.
void UIManager::Describe(Type<UIManager>& type) {
    type.Field("UIPages", &M::UIPages).Operation("PushUI", &M::PushUI).Operation("PopUI", &M::PopUI);
    type.Field("rootTransform", &M::rootTransform).Field("mask", &M::mask).Field("flash", &M::flash);
    type.Field("blackScreen", &M::blackScreen).Field("loading", &M::loading);
    type.Field("tutorial", &M::tutorial).Field("countdown", &M::countdown);
    DescribeFeedback(type);
    DescribeHome(type);
    DescribeControls(type);
    DescribeRunEnd(type);
    DescribeSettings(type);
}

void UIManager::OnCreate() {
    Singleton::OnCreate();
    for (const Ref<UIBase>& page : UIPages) {
        // `typeid` of the dereferenced pointer gives the panel's actual class, not `UIBase`, so
        // the key has the same form as in `GetInstance`. Empty references are skipped, and of two
        // panels of one class the first stays.
        if (const UIBase* panel = page.Get()) UIDict.emplace(TypeName(typeid(*panel)), page);
    }
}

void UIManager::OnStart() {
    // Comes before the early return, because a scene without a black screen still needs the
    // messages.
    ListenToHero();
    if (!blackScreen) return;
    blackScreen->Object().SetActive(true);
    // The layer is active from the start but fully transparent, so it is ready to be coloured.
    blackScreen->SetColor(Color::clear);
}

void UIManager::PushUI() {
    if (!currUI) return;
    // While the flag is up, a `PopUI` that the hide itself sets off is ignored; otherwise it would
    // take off the page just pushed and show it again.
    isPushing = true;
    uistack.push_back(currUI);
    currUI->Hide();
    isPushing = false;
}

void UIManager::PopUI() {
    if (isPushing || uistack.empty()) return;
    // A copy, since `pop_back` destroys the element. The entry is gone before `Show` runs, and if
    // its panel no longer exists it is dropped without showing anything.
    const Ref<UIBase> page = uistack.back();
    uistack.pop_back();
    if (page) page->Show();
}
