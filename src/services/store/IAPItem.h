#pragma once

#include "engine/scene/Behaviour.h"

class Image;
class Label;
class TouchButton;

/// One item of the shop. A tap buys it in the way of the running store build.
class IAPItem : public Behaviour {
public:
    static void Describe(Type<IAPItem>& type);

    void Purchase();
    /// Shows whether an item that is bought once is owned.
    void CheckPurchased();

    static std::string GetProductID(std::string_view itemname);
    std::string GetProductID() const { return GetProductID(configname); }
    /// In whole units of currency; -1 when it has none.
    int GetPrice() const;
    std::string GetProductName() const;

    std::string configname;
    Ref<TouchButton> button;
    Ref<Label> priceText;
    Ref<Label> purchasedText;
    Ref<Image> buttonMask;
    Ref<SceneObject> noAdsRoot;       ///< Says that buying removes advertisements.
    Ref<SceneObject> adsRemovedRoot;  ///< Says that they are removed.
    bool isPurchased = false;

private:
    void PayThroughChannel();
};
