/*
 * Declares the shop panel, whose item buttons are refreshed by UpdateView, also after a Purchased
 * message.
 */
#pragma once

#include "engine/scene/Behaviour.h"

class IAPItem;

/// The home screen's shop.
class UIHomeShop : public Behaviour {
public:
    static void Describe(Type<UIHomeShop>& type);

    void UpdateView();

private:
    void OnCreate() override;

    std::vector<Ref<IAPItem>> shopItems;
};
