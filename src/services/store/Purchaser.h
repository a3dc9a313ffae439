#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/outside/AppStore.h"

class UIMsgText;

/// Listens to the app store: covers the screen while a purchase runs, and grants what is bought.
/// Nothing in the game starts the store, so these wait for a build that has one.
class Purchaser : public Behaviour, public StoreListener {
public:
    static void Describe(Type<Purchaser>& type);

    void BuyProductID(const std::string& productId);
    static bool IsInitialized();
    void InitializePurchasing() {}
    void RestorePurchases() {}

    /// The cover lifts by itself after `timeout`; a purchase that is reported later is still granted.
    void StartProcessing();
    void StopProcessing();

    void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
    void OnInitializeFailed(const std::string& reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override;

    float timeout = 6;

private:
    bool isPurchasing = false;
    Ref<UIMsgText> purchasingText;
    Tween processingTimer;
};
