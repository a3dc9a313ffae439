/*
 * Shows one shop item and starts its purchase by the route of the build: iOS broadcasts the
 * product id, while the Android China build opens an order, pays through ChannelSdk and starts a
 * query for that order. Nothing here grants what was bought. CheckPurchased brings the widgets in
 * line with ownership, for the two items that can be owned.
 */
#include "services/store/IAPItem.h"

#include "core/events/MsgType.h"
#include "core/rules/Build.h"
#include "core/rules/Tuning.h"
#include "core/save/SaveTransaction.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/Platform.h"
#include "platform/outside/ChannelSdk.h"
#include "services/channel/AndroidSdkManager.h"
#include "services/channel/Orders.h"
#include "services/store/ShopItems.h"
#include "ui/toasts/Toasts.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(IAPItem);

void IAPItem::Describe(Type<IAPItem>& type) {
    type.Required("configname", &IAPItem::configname).Required("button", &IAPItem::button);
    type.Field("priceText", &IAPItem::priceText).Field("purchasedText", &IAPItem::purchasedText);
    type.Field("noAdsRoot", &IAPItem::noAdsRoot).Field("adsRemovedRoot", &IAPItem::adsRemovedRoot);
    type.Field("buttonMask", &IAPItem::buttonMask).Operation("Purchase", &IAPItem::Purchase);
}

std::string IAPItem::GetProductID(std::string_view itemname) {
    return MyDebug::Text(fmt::format("iapid_{0}", itemname));
}

int IAPItem::GetPrice() const {
    return MyDebug::Hardcode(fmt::format("iapprice_{0}", configname));
}

std::string IAPItem::GetProductName() const {
    return ShopItems::DisplayName(configname);
}

// The checks run in order, and the first that applies decides. On a build that is neither iOS nor
// Android China, a press that passes the first two does nothing.
void IAPItem::Purchase() {
    if (!Res::Instance().buildConfig.isPay) {
        // An item already marked as purchased stays silent.
        if (!isPurchased) MyDebug::ShowMsg(MyDebug::Text("msg_shopunavailable"));
    } else if (!SaveTransaction::CanWrite()) {
        MyDebug::ShowMsg(MyDebug::Text("msg_shopnosave"));
    } else if (MyDebug::IsIOS()) {
        MsgType::Purchase.Broadcast(GetProductID());
    } else if (MyDebug::IsAndroidChina()) {
        PayThroughChannel();
    }
}

void IAPItem::PayThroughChannel() {
    const int price = GetPrice();
    // Leaves before Orders::Open, so an item with this price puts no pending order in the save.
    if (price == -1) return;
    // The order is saved before any payment is asked for. If the game stops during the payment,
    // its id is still on the pending list.
    const std::string name = GetProductName(), order = Orders::Open(configname);
    if (order.empty()) {
        MyDebug::ShowMsg(MyDebug::Text("msg_shopnosave"));
        return;
    }
    // Requiring a price of at least 1 also keeps the division below from dividing by zero.
    const bool hasRate = price >= 1 && ShopItems::IsCoinPack(configname);
    const int coins = hasRate ? ShopItems::CoinsIn(configname) : 0;

    const int level = RuntimeData::Instance().level;
    // The rate is a whole-number division: 60 coins at a price of 6 give 10, and 100 coins give
    // 16. Items without a rate pass 1.
    App().Use<ChannelSdk>().Pay({price, level, configname, name, name, hasRate ? coins / price : 1, order});
    StartRoutine(AndroidSdkManager::Instance().Query(order));

    Platform& platform = Platform::Current();
    platform.analytics.ChargeRequest({order, name, price, "CNY", coins, platform.settings.paymentType});
}

void IAPItem::CheckPurchased() {
    // Other items, coin packs among them, leave with their widgets and `isPurchased` untouched.
    if (configname != ShopItems::freeSave && configname != ShopItems::stamina) return;
    isPurchased = ShopItems::IsOwned(configname);

    purchasedText->Object().SetActive(isPurchased);
    priceText->Object().SetActive(!isPurchased);
    buttonMask->SetColor(Color::black.WithAlpha(isPurchased ? 0.3f : 0));
    // This method only switches the button off; it does not switch it on again.
    if (isPurchased) button->SetEnabled(false);

    // Only the Android China build consults the switch; elsewhere the badges may always show.
    const bool showsBadges = !MyDebug::IsAndroidChina() || MyDebug::Hardcode("switchad2") != 0;
    const bool ownsAnything = RuntimeData::Instance().shopitem > 0 || ShopItems::IsOwned(ShopItems::freeSave) ||
                              ShopItems::IsOwned(ShopItems::stamina);
    // Owning either item, or a `shopitem` above 0, hides this badge on both. With only freeSave
    // owned, its entry shows the ads-removed badge and the stamina entry shows neither.
    noAdsRoot->SetActive(showsBadges && !ownsAnything);
    adsRemovedRoot->SetActive(showsBadges && isPurchased);
}
