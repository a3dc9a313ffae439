/*
 * Runs the timed coin gift. OnFrame compares the clock with `gifttime` and keeps the button, the
 * mark and the countdown in step with it. OnTapGift pays the coins and calls StartWait, which sets
 * the next time both here and in the saved data.
 */
#include "screens/home/UIGift.h"

#include "core/analytics/LogManager.h"
#include "core/rules/Dates.h"
#include "core/rules/Economy.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "platform/Platform.h"
#include "screens/rewards/UIRewardItemBase.h"

AUTHORABLE(UIGift);

namespace {

int SecondsToWait(int giftsTaken) {
    // The first gifts each have their own wait. With a giftspecialcount of 3, counts 0 to 2 read
    // "gifttime0" to "gifttime2", and later ones share "gifttime".
    const bool isEarlyGift = giftsTaken < MyDebug::Hardcode("giftspecialcount");
    return MyDebug::Hardcode(isEarlyGift ? fmt::format("gifttime{}", giftsTaken) : "gifttime");
}

}  // namespace

void UIGift::Describe(Type<UIGift>& type) {
    type.Required("giftBtn", &UIGift::giftBtn).Required("anim", &UIGift::anim);
    type.Required("labelText", &UIGift::labelText).Required("newMark", &UIGift::newMark);
    type.Operation("OnTapGift", &UIGift::OnTapGift);
}

void UIGift::OnCreate() {
    // Taken from the saved data, so a wait already under way carries on.
    gifttime = RuntimeData::Instance().gifttime;
}

void UIGift::OnFrame() {
    const double remaining = SecondsBetween(MyDebug::Now(), gifttime);
    isReady = remaining <= 0;
    anim->SetBool("Ready", isReady);
    newMark->SetActive(isReady);
    // The button is touched only when its state disagrees with `isReady`, not on every frame.
    if (giftBtn->IsButtonDisabled() == isReady) giftBtn->SetEnabled(isReady);
    if (!isReady) ShowClock(static_cast<std::int64_t>(remaining));
}

void UIGift::ShowClock(std::int64_t seconds) {
    // The text is rebuilt only when the whole second changes. The initial -1 matches no remaining
    // time, so the first call always writes.
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    // Full days are shown separately, hence the hours modulo 24: 90061 seconds become 1 day and
    // 1:01:01.
    const std::string clock = fmt::format("{}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    const std::int64_t days = seconds / (24 * 3600);
    labelText->SetText(days == 0 ? clock : MyDebug::Text("home_giftdays", std::to_string(days), clock));
}

void UIGift::OnTapGift() {
    // Clearing the flag at once means that a second tap before the next frame pays nothing.
    if (!std::exchange(isReady, false)) return;
    RuntimeData& data = RuntimeData::Instance();
    // The very first gift is doubled. This must read the count before StartWait raises it.
    const int coins = MyDebug::GetGiftCoinNum() * (data.giftcount == 0 ? 2 : 1);
    {
        // The payment and the new wait share one transaction, which ends with this block, before
        // the reward is shown.
        const SaveTransaction coinsAndWait;
        MyDebug::ChangeCoin(coins, false);
        StartWait();
    }
    UIRewardItemBase::Show(ERewardType::Gift, coins);
    Platform::Current().analytics.Reward(coins, "定时礼包");
    LogManager::Log(LogEvent::GetGift, {data.level.Get(), SteppedCount(data.giftcount)});
}

void UIGift::StartWait() {
    RuntimeData& data = RuntimeData::Instance();
    // The wait is chosen by the count before this gift is added, so the first gift is followed by
    // "gifttime0".
    gifttime = AddSeconds(MyDebug::Now(), SecondsToWait(data.giftcount));
    data.gifttime = gifttime;
    data.giftcount += 1;
}
