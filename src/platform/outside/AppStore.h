#pragma once

#include <string>

// The app store's purchase service. A desktop has none, and the game never starts it.

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = false;
};

class StoreController {
public:
    virtual ~StoreController() = default;

    /// Null for an id that the store does not know.
    virtual const StoreProduct* Product(const std::string& id) const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

/// What one store offers beyond the others.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
};

enum class PurchaseProcessingResult { Complete, Pending };

/// Hears the store's answers, between frames.
class StoreListener {
public:
    /// Both last as long as the application.
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;

protected:
    ~StoreListener() = default;
};
