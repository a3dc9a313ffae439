/*
 * Runs a mission's countdown on a toast that hangs from the hero's follower. AddTimer shows the
 * toast and starts the UIMissionTimer on it, and from then on either OnFrame reaches zero and
 * reports success, or the fail message flashes the toast out.
 */
#include "missions/combo/UIMissionTimer.h"

#include "core/events/MsgType.h"
#include "engine/text/Format.h"
#include "run/camera/UIPlayerFollower.h"
#include "ui/toasts/Toasts.h"

AUTHORABLE(UIMissionTimer);

void UIMissionTimer::Describe(Type<UIMissionTimer>& type) {
    type.Required("msg", &UIMissionTimer::msg);
}

void UIMissionTimer::AddTimer(EMissionConditionType missionType, const Message<>& failMsg, int time) {
    SceneObject& follower = UIPlayerFollower::Instance().Object();
    const UIMsgText& toast = MyDebug::ShowMsg(FormatNumber(time, "N2"), "MsgTextMissionTimer", &follower);
    // The toast "MsgTextMissionTimer" has to carry a UIMissionTimer, which gets its values only
    // here.
    toast.Object().Need<UIMissionTimer>().Init(missionType, failMsg, time);
}

void UIMissionTimer::Init(EMissionConditionType type, const Message<>& failMsg, int seconds) {
    missionType = type;
    time = seconds;
    timer = static_cast<float>(seconds);
    isFailed = false;
    Listen(failMsg, &UIMissionTimer::OnFail);
}

void UIMissionTimer::OnFrame() {
    // Once finished or failed the countdown stays still, so success is broadcast at most once.
    if (timer <= 0 || isFailed) return;
    timer -= Time::Delta();
    msg->msgText->SetText(FormatNumber(timer, "N2"));
    if (timer > 0) return;
    // Reports the full length asked for, not the time left.
    MsgType::MissionTimer.Broadcast(missionType, time);
    msg->Despawn();
}

void UIMissionTimer::OnFail() {
    // A second fail message finds the flag set and does not restart the flash.
    if (!std::exchange(isFailed, true)) msg->FlashFadeout();
}
