#pragma once

#include "ui/panels/UIBase.h"

class Label;
class TouchButton;

/// Offers a refill to a player who is out of stamina: at most one each time that it is shown.
class UIStamina : public Panel<UIStamina> {
public:
    static void Describe(Type<UIStamina>& type);

    void OnPayCoin();
    /// The advertisement service gives the refill.
    void OnWatch();
    /// A new player's first refill is free.
    void OnNoCost();

private:
    void UpdateView(Sequence sequence) override;

    void Refill();

    Ref<TouchButton> watchBtn, payCoinBtn, noCostBtn;
    Ref<Label> costText;
    bool isDone = false;
};
