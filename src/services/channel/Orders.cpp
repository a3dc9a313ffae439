/*
 * Keeps channel orders in three saved lists of RuntimeData: an id starts in `orders`, and File
 * moves it to `claimedOrders` or `invalidOrders`. Open and File each make their changes under one
 * durable SaveTransaction, and what they return depends on its Commit. The other functions only
 * read: they look an id up, pick it apart, or turn a reply into a Verdict.
 */
#include "services/channel/Orders.h"

#include "core/rules/Dates.h"
#include "core/save/SaveTransaction.h"
#include "core/state/RuntimeData.h"
#include "services/store/ShopItems.h"

namespace Orders {

std::string Open(std::string_view item) {
    RuntimeData& data = RuntimeData::Instance();
    std::string order = fmt::format("{0}_{1}_{2}_{3}", data.openid, item, MyDebug::Now(), Chance().Range(0, 10'000));
    SaveTransaction transaction(SaveTransaction::durable);
    data.orders->push_back(order);
    data.orders.Save();
    return transaction.Commit() ? order : std::string();
}

bool IsPending(const std::string& order) {
    return !order.empty() && std::ranges::count(*RuntimeData::Instance().orders, order) > 0;
}

bool File(const std::string& order, Verdict verdict) {
    RuntimeData& data = RuntimeData::Instance();
    SaveTransaction transaction(SaveTransaction::durable);
    // Any verdict other than Invalid files the order as claimed, Paid and Unknown included.
    auto& settled = verdict == Verdict::Invalid ? data.invalidOrders : data.claimedOrders;
    settled->push_back(order);
    settled.Save();
    // Removes every equal entry, so an id that was listed twice does not stay pending.
    std::erase(*data.orders, order);
    data.orders.Save();
    return transaction.Commit();
}

bool IsWellFormed(std::string_view order) {
    return Split(order, '_').size() >= 3;
}

std::string_view ItemOf(std::string_view order) {
    // "a_b_coin_17_42" splits into five fields, and 5 - 3 = 2 picks "coin"; "a_coin_17" has three
    // and takes field 1.
    const auto fields = Split(order, '_');
    if (fields.size() < 3) return {};
    // The user's id may itself hold "_", so the item is counted from the right. An order of three has no number.
    const std::string_view field = fields[fields.size() == 3 ? 1 : fields.size() - 3];
    // The field need only contain a name, so the first match in the order of ShopItems::all wins.
    const auto* item = std::ranges::find_if(ShopItems::all, [field](auto name) { return Contains(field, name); });
    return item == ShopItems::all.end() ? "" : *item;
}

// The match is on exact text, down to the space after the colon. A reply spaced differently reads
// as Unknown.
Verdict ReadVerdict(std::string_view reply) {
    if (Contains(reply, R"({"result": 0})")) return Verdict::Paid;
    if (Contains(reply, R"({"result": 1})")) return Verdict::Invalid;
    if (Contains(reply, R"({"result": 2})")) return Verdict::Claimed;
    return Verdict::Unknown;
}

}  // namespace Orders
