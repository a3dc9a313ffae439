/*
 * Asks the order service over HTTP whether an order is paid, and if so grants and files it.
 * `Query` repeats the question for one order, and `StartQuery` goes once through the saved ones;
 * both start `RunCheck` as a routine of its own and wait on a shared flag. A paid verdict goes to
 * `OnPurchase`, which passes over an order that another check has already filed. A failed request
 * or an unknown verdict leaves the order pending.
 */
#include "core/events/MsgType.h"
#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/save/SaveTransaction.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/time/Routine.h"
#include "platform/Platform.h"
#include "services/channel/AndroidSdkManager.h"
#include "services/channel/Orders.h"
#include "services/store/ServiceAnswers.h"
#include "services/store/ShopItems.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"

using Orders::Verdict;

namespace {

constexpr int servicePort = 9001;
// With three seconds after each, 100 requests keep a query going for at least five minutes.
constexpr int mostRequests = 100;
constexpr float secondsBetweenRequests = 3;

std::shared_ptr<const HttpReply> Ask(const std::string& order) {
    Platform& platform = Platform::Current();
    return platform.http.Get(
        {.host = platform.settings.orderHost, .port = servicePort, .path = "/api/user", .query = {{"userid", order}}});
}

/// A reply can come in any scene, but only the home screen has room for a card.
void Announce(std::string_view item) {
    // A coin pack that is paid outside the home screen gets the message alone, without card or
    // sound from here.
    if (!ShopItems::IsCoinPack(item)) {
        SoundManager::Instance().Play("reward");
    } else if (MyDebug::GetSceneIndex() == MyDebug::HomeSceneIndex) {
        ServiceAnswers::Get().showRewardCard(ERewardType::Coin, ShopItems::CoinsIn(item));
    }
    if (UIManager::Existing()) MyDebug::ShowMsg(MyDebug::Text("msg_orderclaimed", ShopItems::DisplayName(item)));
}

}  // namespace

Routine AndroidSdkManager::Query(std::string order) {
    // Another check may have filed the order meanwhile, so it is looked up before each request.
    for (int sent = 0; sent < mostRequests && Orders::IsPending(order); ++sent) {
        const Check check = StartCheck(order, Refusals::Ignore);
        while (!*check) co_await Wait::NextFrame();
        co_await Wait::Seconds(secondsBetweenRequests);
    }
}

void AndroidSdkManager::StartQuery() {
    // The routine gets its own copy, since the saved list may change while the routine goes
    // through it.
    StartRoutine(CheckInTurn(*RuntimeData::Instance().orders));
}

Routine AndroidSdkManager::CheckInTurn(std::vector<std::string> orders) {
    for (const std::string& order : orders) {
        if (!Orders::IsPending(order)) continue;
        const Check check = StartCheck(order, Refusals::File);
        while (!*check) co_await Wait::NextFrame();
    }
}

AndroidSdkManager::Check AndroidSdkManager::StartCheck(const std::string& order, Refusals refusals) {
    // Shared by both routines, so the flag outlives whichever ends first.
    Check check = std::make_shared<bool>(false);
    StartRoutine(RunCheck(order, refusals, check));
    return check;
}

Routine AndroidSdkManager::RunCheck(std::string order, Refusals refusals, Check check) {
    const auto reply = Ask(order);
    while (!reply->isDone) co_await Wait::NextFrame();
    *check = true;
    // The flag is already set, so a failed request does not hold up the caller: `Query` asks
    // again, and `CheckInTurn` goes on to the next order.
    if (!reply->error.empty()) co_return Log::Warning("ERROR: {}", reply->error);

    Log::Info("data {}", reply->text);
    const Verdict verdict = Orders::ReadVerdict(reply->text);
    if (verdict == Verdict::Paid) {
        OnPurchase(order);
    } else if (verdict != Verdict::Unknown && refusals == Refusals::File && Orders::IsPending(order)) {
        Log::Info("{}", verdict == Verdict::Invalid ? "invalid" : "claimed");
        Orders::File(order, verdict);
    }
}

void AndroidSdkManager::OnPurchase(const std::string& order) {
    if (!Orders::IsPending(order)) return;
    const std::string_view item = Orders::ItemOf(order);
    {
        // Shown before it is in the file, a grant could be lost with the order that proves it.
        SaveTransaction transaction(SaveTransaction::durable);
        // An order without a known item grants nothing but is still filed as paid.
        if (!item.empty()) ShopItems::Grant(item);
        Orders::File(order, Verdict::Paid);
        if (!transaction.Commit()) return Log::Warning("order {} waits until the save can be written", order);
    }
    // Tested after filing, so a malformed order is settled too, but it is neither reported as a
    // charge nor announced.
    if (!Orders::IsWellFormed(order)) return Log::Error("invalid order: {}", order);

    // The service says that it was paid for, so it is a charge even when this version sells no such item.
    Log::Info("order success: {}", order);
    Platform::Current().analytics.ChargeSuccess(order);
    MsgType::Purchased.Broadcast();
    if (!item.empty()) Announce(item);
}
