/*
 * Shows the options as they stand in `RuntimeData` and answers the panel's buttons. Each `OnShow`
 * sets the toggles and the language mark again and picks the buttons that suit the build. The
 * redeem block and the panel take turns: `OnShowRedeem` makes the panel transparent, and
 * `OnHideRedeem` brings it back. `OnRedeem` checks the form of the code, then the time since the
 * last request, and only then starts `Redeem::Query`.
 */
#include "screens/options/UIOption.h"

#include "core/analytics/LogManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Build.h"
#include "core/rules/Dates.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "screens/home/UIHome.h"
#include "screens/options/Redeem.h"
#include "services/channel/AndroidSdkManager.h"
#include "services/store/StorePage.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(UIOption);

namespace {

// Counted from the moment a request is sent, not from its reply.
constexpr double secondsBetweenRequests = 5;

}  // namespace

void UIOption::Describe(Type<UIOption>& type) {
    using O = UIOption;
    type.Base<UIBase>().Required("musicToggle", &O::musicToggle).Required("soundToggle", &O::soundToggle);
    type.Required("switchToggle", &O::switchToggle).Required("languageMarks", &O::languageMarks);
    type.Required("rateBtn", &O::rateBtn).Required("restoreBtn", &O::restoreBtn);
    type.Required("showRedeemBtn", &O::showRedeemBtn).Required("developerRoot", &O::developerRoot);
    type.Required("redeemInput", &O::redeemInput).Required("redeemRoot", &O::redeemRoot);
    type.Operation("OnTutorial", &O::OnTutorial).Operation("OnRestore", &O::OnRestore).Operation("OnRate", &O::OnRate);
    type.Operation("OnShowRedeem", &O::OnShowRedeem).Operation("OnHideRedeem", &O::OnHideRedeem);
    type.Operation("OnRedeem", &O::OnRedeem);
}

void UIOption::OnShow() {
    RuntimeData& data = RuntimeData::Instance();
    musicToggle->SetOnSilently(!data.musicOn);
    soundToggle->SetOnSilently(!data.soundOn);
    // Unlike the two toggles above, this one is not inverted.
    switchToggle->SetOnSilently(data.switchOn);
    // One mark at most is active; a language index outside the list leaves them all off.
    for (int i = 0; i < std::ssize(languageMarks); ++i) languageMarks[i]->SetActive(i == data.lang);

    // The China build offers redeem codes in place of rating and restoring, so the redeem button
    // and the other two are never active together.
    const bool isChina = MyDebug::IsAndroidChina();
    rateBtn->Object().SetActive(!isChina);
    restoreBtn->Object().SetActive(!isChina);
    showRedeemBtn->Object().SetActive(isChina);
    developerRoot->SetActive(MyDebug::IsDeveloper());
}

void UIOption::OnHide(Sequence /*sequence*/) {
    // Closing the options leads back to the home screen.
    UIHome::Instance()->Show();
}

void UIOption::OnTutorial(int index) {
    UIManager::Instance().OnTutorial(index);
}

// Without a store, as on the desktop, the two buttons say so, as the shop does, rather than answering nothing.
void UIOption::OnRestore() {
    MsgType::RestorePurchases.Broadcast();
    if (!Res::Instance().buildConfig.isPay) MyDebug::ShowMsg(MyDebug::Text("msg_shopunavailable"));
}

void UIOption::OnRate() {
    // Logged on every tap, whether or not a store can be opened.
    LogManager::Log(LogEvent::Rate, {0, RuntimeData::Instance().level.Get()});
    if (!MyDebug::GoToAppStore()) MyDebug::ShowMsg(MyDebug::Text("msg_rateunavailable"));
}

void UIOption::OnShowRedeem() {
    // Changes the alpha without hiding the panel, so this is not a close, which would bring up the
    // home screen through `OnHide`.
    SetAlpha(0);
    redeemRoot->SetActive(true);
    redeemInput->SetText("");
}

void UIOption::OnHideRedeem() {
    SetAlpha(1);
    redeemRoot->SetActive(false);
}

void UIOption::OnRedeem() {
    const std::string code = redeemInput->Text();
    // Comes first because `Redeem::Query` relies on it. A malformed code also leaves `redeemTime`
    // alone, so the player can correct it and try again at once.
    if (!Redeem::IsWellFormed(code)) {
        MyDebug::ShowMsg(MyDebug::Text("msg_invalidredeem"));
    } else if (SecondsBetween(redeemTime, MyDebug::Now()) < secondsBetweenRequests) {
        MyDebug::ShowMsg(MyDebug::Text("msg_frequentquery"));
    } else {
        // Stamped before the reply, so a refused or failed request counts too. After one sent at
        // 12:00:00, a tap at 12:00:04 is turned away and one at 12:00:05 goes through.
        redeemTime = MyDebug::Now();
        // The service may use the code up, so the wait for its reply must outlast this panel and this scene.
        AndroidSdkManager::Instance().StartRoutine(Redeem::Query(code));
    }
}
