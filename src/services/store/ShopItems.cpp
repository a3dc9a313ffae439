/*
 * Tells what each shop item gives and records it in the save data. Texts and coin amounts are
 * looked up under "iap" and the item's name, so "coinpkg1" reads "iapcoinpkg1".
 */
#include "services/store/ShopItems.h"

#include "core/rules/Economy.h"
#include "core/rules/Tuning.h"
#include "core/save/SaveTransaction.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"

namespace ShopItems {

bool IsCoinPack(std::string_view item) {
    return Contains(item, "coinpkg");
}

int CoinsIn(std::string_view item) {
    return IsCoinPack(item) ? MyDebug::Hardcode(fmt::format("iap{0}", item)) : 0;
}

std::string DisplayName(std::string_view item) {
    return MyDebug::Text(fmt::format("iap{0}", item));
}

bool IsOwned(std::string_view item) {
    RuntimeData& data = RuntimeData::Instance();
    return (item == freeSave && data.freeSave == 1) || (item == stamina && data.infiniteStamina == 1);
}

void Grant(std::string_view item) {
    // A repeated grant of an owned item changes nothing, not even the count in shopitem. Coin
    // packs are never owned, so each grant of one pays out.
    if (IsOwned(item)) return;
    RuntimeData& data = RuntimeData::Instance();
    const SaveTransaction transaction;
    if (IsCoinPack(item)) MyDebug::ChangeCoin(CoinsIn(item), false);
    if (item == freeSave) data.freeSave = 1;
    if (item == stamina) data.infiniteStamina = 1;
    data.shopitem += 1;
}

}  // namespace ShopItems
