/*
 * Joins the game to the channel's login and role reports. In the China build the script pauses the
 * loader, hides its progress and asks for a login half a second later; the answer comes back
 * through the manager's handler, and `JavaMessage` stores the account and lets the loader go on.
 * Until such an answer arrives the loader stays paused. Payment answers are merely logged. Role
 * reports are filled from the saved state, so they need the login's `openid` first.
 */
#include "services/channel/AndroidSdkManager.h"

#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/state/RuntimeData.h"
#include "engine/widgets/Image.h"
#include "platform/Platform.h"
#include "platform/outside/ChannelSdk.h"
#include "ui/panels/UILoading.h"

AUTHORABLE(AndroidSdkManager);
AUTHORABLE(AndroidSDKScript);

namespace {

constexpr float loginDelay = 0.5f;

void SubmitRoleData(ChannelSdk::RoleReport type) {
    RuntimeData& data = RuntimeData::Instance();
    // An `openid` of 12345 is sent as role 12345-0.
    App().Use<ChannelSdk>().SubmitRoleData({.roleId = fmt::format("{0}-0", data.openid),
                                            .playerLevel = data.level,
                                            .createTime = data.createtime,
                                            .changeTime = data.changetime,
                                            .coins = data.coin,
                                            .type = type});
}

}  // namespace

void AndroidSdkManager::OnFirstCreate() {
    using enum ChannelSdk::Answer;
    App().Use<ChannelSdk>().onAnswer = [this, owner = Owner(*this)](auto answer, const std::string& message) {
        owner.Run([&] {
            if (answer == Message) JavaMessage(message);
            if (answer == PaySuccess) JavaPaySuccess(message);
            if (answer == PayFail) JavaPayFail(message);
        });
    };
}

void AndroidSdkManager::JavaMessage(const std::string& message) {
    constexpr std::string_view success = "LoginSucc";
    Log::Info("javamessage {}", message);
    if (!MyDebug::IsAndroidChina() || !message.starts_with(success)) return;
    // A login reported after the first scene is ignored, so it does not change the account during
    // play.
    if (MyDebug::GetSceneIndex() != MyDebug::FirstSceneIndex) return;

    RuntimeData& data = RuntimeData::Instance();
    // What follows the prefix is the id: LoginSucc12345 gives 12345. It is stored first because
    // the account is derived from it.
    data.openid = message.substr(success.size());
    data.account = Platform::Current().analytics.SetAccount(data.openid);
    data.SetAccountLevel();
    // Undoes the hold of `AndroidSDKScript::OnStart`; without a loader the account is stored all
    // the same.
    if (UILoading* loading = TheWorld().FindFirst<UILoading>()) loading->paused = false;
}

void AndroidSdkManager::JavaPaySuccess(const std::string& message) {
    Log::Info("javapaysuccess{}", message);
}
void AndroidSdkManager::JavaPayFail(const std::string& message) {
    Log::Info("javapayfail{}", message);
}

void AndroidSdkManager::LogRegister() {
    SubmitRoleData(ChannelSdk::RoleReport::Register);
}
void AndroidSdkManager::LogLogin() {
    SubmitRoleData(ChannelSdk::RoleReport::Login);
}
void AndroidSdkManager::LogLevelUp() {
    SubmitRoleData(ChannelSdk::RoleReport::LevelUp);
}

// Events other than these three cause no report.
void AndroidSdkManager::Hear(LogEvent logEvent) {
    if (logEvent == LogEvent::Register) LogRegister();
    if (logEvent == LogEvent::Login) LogLogin();
    if (logEvent == LogEvent::LevelUp) LogLevelUp();
}

void AndroidSDKScript::Describe(Type<AndroidSDKScript>& type) {
    // `OnStart` passes this name to `Invoke`, so the two have to match.
    type.Operation("Login", &AndroidSDKScript::Login);
}

void AndroidSDKScript::OnStart() {
    if (!MyDebug::IsAndroidChina()) return;
    // Without a loader to hold there is nothing to wait for, but the login is still asked for.
    if (const Ref<UILoading> loading = TheWorld().FindFirst<UILoading>()) {
        loading->paused = true;
        loading->progress->SetColor(Color::white.WithAlpha(0));
    } else {
        Log::Error("the scene of {} has no loader to hold", Object().name);
    }
    Invoke("Login", loginDelay);
}

void AndroidSDKScript::Login() {
    App().Use<ChannelSdk>().Login();
}
