/*
 * Turns a typed code into a request to the redeem service and, when the service accepts it, into
 * coins or a shop item. `Query` runs as a routine: it makes sure that the save can be written,
 * asks, waits frame by frame and passes the code's leading number to `Grant`, which chooses the
 * reward. Each grant changes the save inside a durable transaction and tells the player only after
 * the commit has succeeded. A code must pass `IsWellFormed` before it reaches `Query`, which
 * parses it without checking.
 */
#include "screens/options/Redeem.h"

#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/rules/Economy.h"
#include "core/save/SaveTransaction.h"
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "screens/options/UIOption.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "services/store/ShopItems.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"

namespace {

constexpr std::size_t codeLength = 13;
// Five digits keep the value between 0 and 99999, so `std::stoi` cannot overflow on it.
constexpr std::size_t valueLength = 5;
constexpr int servicePort = 9001;
// Looked for as plain text in the reply, not parsed as JSON, so the spacing counts.
constexpr std::string_view acceptance = R"({"result": 0})";

std::string UpperCase(std::string text) {
    // The cast to unsigned matters: `std::toupper` is undefined for a negative `char`, which a
    // byte outside ASCII can be.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::shared_ptr<const HttpReply> Ask(const std::string& code) {
    Platform& platform = Platform::Current();
    return platform.http.Get({.host = platform.settings.redeemHost,
                              .port = servicePort,
                              .path = "/api/redeem",
                              .query = {{"redeemcode", code}, {"uid", platform.analytics.DeviceId()}}});
}

/// For the log: a reply or an error may quote the request.
std::string Without(std::string_view code, const std::string& text) {
    return MyDebug::ReplaceAll(text, code, "...");
}

// The reply may arrive while there is no `UIManager`; the message is then dropped.
void Tell(const std::string& message) {
    if (UIManager::Existing()) MyDebug::ShowMsg(message);
}

bool IsHomeScene() {
    return MyDebug::GetSceneIndex() == MyDebug::HomeSceneIndex;
}

/// Ends a grant's transaction. One that the save cannot take is taken back, unseen: the player hears that progress is
/// not being saved.
bool IsKept(SaveTransaction& transaction, int value) {
    if (transaction.Commit()) return true;
    Log::Warning("the code for {} was accepted, but the save cannot take what it grants", value);
    return false;
}

void GrantItem(std::string_view item, int value) {
    // Opened before the grant so that the change belongs to it. If the commit fails, the message
    // and the sound are skipped.
    SaveTransaction transaction(SaveTransaction::durable);
    ShopItems::Grant(item);
    if (!IsKept(transaction, value)) return;
    Tell(MyDebug::Text("msg_redeemok", ShopItems::DisplayName(item)));
    SoundManager::Instance().Play("reward");
}

void GrantCoins(int coins) {
    SaveTransaction transaction(SaveTransaction::durable);
    MyDebug::ChangeCoin(coins, !IsHomeScene());
    if (!IsKept(transaction, coins)) return;
    Platform::Current().analytics.Reward(coins, "兑换码");
    if (IsHomeScene())
        UIRewardItemBase::Show(ERewardType::Coin, coins);
    else
        Tell(MyDebug::Text("msg_redeemok", MyDebug::Text("redeem_coins", std::to_string(coins))));
}

void Grant(int value) {
    // An open redeem block is closed first, which makes the options panel visible again before the
    // reward appears.
    if (IsHomeScene() && UIOption::Instance()->redeemRoot->IsActive()) UIOption::Instance()->OnHideRedeem();
    const Settings& settings = Platform::Current().settings;
    // The reserved values are compared before coins are considered, so a code that carries one of
    // them grants its item and no coins.
    if (value == settings.redeemInfiniteStamina) return GrantItem(ShopItems::stamina, value);
    if (value == settings.redeemFreeSave) return GrantItem(ShopItems::freeSave, value);
    GrantCoins(value);
}

}  // namespace

// "00250ABCDEFGH" passes. "0025AABCDEFGH" fails, as its fifth character is not a digit.
bool Redeem::IsWellFormed(std::string_view code) {
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    const auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) != 0; };
    return code.size() == codeLength && std::ranges::all_of(code.substr(0, valueLength), isDigit) &&
           std::ranges::all_of(code, isLetterOrDigit);
}

// Takes the string by value because the routine outlives the call: a reference could dangle after
// the first wait.
Routine Redeem::Query(std::string redeemCode) {
    // The service spends a code when it accepts it, so a grant that the save cannot take would be lost for good.
    if (!SaveTransaction::CanWrite()) co_return Tell(MyDebug::Text("msg_shopnosave"));
    const std::string code = UpperCase(std::move(redeemCode));
    // Leading zeros carry no weight: "00250ABCDEFGH" gives 250.
    const int value = std::stoi(code.substr(0, valueLength));
    Log::Info("{}", value);
    const auto reply = Ask(code);
    while (!reply->isDone) co_await Wait::NextFrame();
    if (!reply->error.empty()) co_return Log::Warning("ERROR: {}", Without(code, reply->error));

    Log::Info("data {}", Without(code, reply->text));
    if (Contains(reply->text, acceptance))
        Grant(value);
    else
        Tell(MyDebug::Text("msg_invalidredeem2"));
}
