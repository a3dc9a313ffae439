/*
 * Carries a purchase from the tap to the grant. BuyProductID hands a product to the store and puts
 * up the cover; the store answers through ProcessPurchase or OnPurchaseFailed, which both take the
 * cover down first. A timer takes it down too when no answer comes in time. The store's controller
 * and extensions arrive in OnInitialized and are shared by all purchasers, so no purchase starts
 * before that.
 */
#include "services/store/Purchaser.h"

#include "core/events/MsgType.h"
#include "core/save/SaveTransaction.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/widgets/Image.h"
#include "services/store/IAPItem.h"
#include "services/store/ServiceAnswers.h"
#include "services/store/ShopItems.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"

AUTHORABLE(Purchaser);

namespace {

/// Shared by all purchasers.
struct StoreLink : Service {
    StoreController* controller = nullptr;
    StoreExtensions* extensions = nullptr;
};

StoreLink& Store() {
    return App().Use<StoreLink>();
}

}  // namespace

void Purchaser::Describe(Type<Purchaser>& type) {
    type.Field("timeout", &Purchaser::timeout).Operation("BuyProductID", &Purchaser::BuyProductID);
}

bool Purchaser::IsInitialized() {
    return Store().controller && Store().extensions;
}

void Purchaser::BuyProductID(const std::string& productId) {
    // Ignores further requests while the cover is up. The timeout clears the flag as well, so a
    // new purchase can start while the store still owes an answer to the last.
    if (isPurchasing) return;
    if (!IsInitialized()) return Log::Error("BuyProductID FAIL. Not initialized.");
    const StoreProduct* product = Store().controller->Product(productId);
    if (!product || !product->availableToPurchase)
        return Log::Error(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");

    Store().controller->InitiatePurchase(*product);
    StartProcessing();
    RuntimeData::Instance().currIAPItem = productId;
}

void Purchaser::StartProcessing() {
    isPurchasing = true;
    Image& mask = *UIManager::Instance().mask;
    mask.Object().SetActive(true);
    mask.SetAlpha(0.4f);
    purchasingText = MyDebug::ShowMsg(MyDebug::Text("shopprocessing"), "MsgTextPurchasing").Hold();
    processingTimer = After(timeout, &Purchaser::StopProcessing);
}

void Purchaser::StopProcessing() {
    isPurchasing = false;
    // Matters when the store answers early: after an answer at 2 seconds and a new purchase at 3,
    // the old timer would lift the new cover at 6.
    processingTimer.Kill();
    UIManager::Instance().mask->Object().SetActive(false);
    // Emptied before the despawn, so a second call, as when the answer follows the timeout, finds
    // no toast to remove.
    if (const Ref<UIMsgText> toast = std::exchange(purchasingText, nullptr)) toast->Despawn();
}

void Purchaser::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
    Store().controller = &controller;
    Store().extensions = &extensions;
}

void Purchaser::OnInitializeFailed(const std::string& reason) {
    Log::Error("OnInitializeFailed InitializationFailureReason:{}", reason);
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const StoreProduct& product) {
    StopProcessing();
    // Goes by the product's id and not by currIAPItem, so a purchase that is reported late still
    // finds its item.
    const auto* item = std::ranges::find(ShopItems::all, product.id,
                                         [](std::string_view name) { return IAPItem::GetProductID(name); });
    if (item == ShopItems::all.end()) {
        Log::Error("ProcessPurchase: FAIL. Unrecognized product: '{0}'", product.id);
    } else {
        SaveTransaction transaction(SaveTransaction::durable);
        ShopItems::Grant(*item);
        // A failed save leaves before the reward card and the Purchased message, so neither
        // announces a grant that was not stored.
        if (!transaction.Commit()) {
            // The store hands a purchase that is not marked complete over again, at the next start at the latest.
            MyDebug::ShowMsg(MyDebug::Text("msg_shopnosave"));
            return PurchaseProcessingResult::Pending;
        }
        if (ShopItems::IsCoinPack(*item))
            ServiceAnswers::Get().showRewardCard(ERewardType::Coin, ShopItems::CoinsIn(*item));
    }
    MsgType::Purchased.Broadcast();
    RuntimeData::Instance().currIAPItem.clear();
    return PurchaseProcessingResult::Complete;
}

void Purchaser::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
    StopProcessing();
    RuntimeData::Instance().currIAPItem.clear();
    Log::Error("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId, reason);
}
