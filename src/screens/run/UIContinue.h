#pragma once

#include "ui/panels/UIBase.h"

class Countdown;
class Label;
class TouchButton;

/// Offers a fallen hero another go, for five seconds. However it is hidden, that revives the hero if the offer was
/// taken and ends the run if not.
class UIContinue : public Panel<UIContinue> {
public:
    static void Describe(Type<UIContinue>& type);

    /// Whether the player has the price of a continue.
    static bool IsAvailable();

    void OnPayCoin();
    /// Revives at once. The advertisement is owed until the run ends.
    void OnWatch();

    /// Whether the offer was taken.
    bool IsSave() const { return isSave; }

    bool willWatchAds = false;

private:
    void OnShow() override;
    void UpdateView(Sequence sequence) override;
    void OnHide(Sequence sequence) override;

    Ref<Countdown> countdown;
    Ref<TouchButton> watchBtn, payCoinBtn, noCostBtn;
    Ref<Label> costText;
    bool isSave = false;
    bool isOffering = false;  ///< The buttons are still there while the panel slides out, but no longer count.
};
