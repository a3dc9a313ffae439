#pragma once

#include "engine/widgets/Image.h"
#include "ui/panels/PlayerBar.h"
#include "ui/panels/UIBase.h"

class Label;

/// The bar with the player's level, coins and stamina. It only shows them.
class UIPlayer : public Panel<UIPlayer>, public PlayerBar {
public:
    static void Describe(Type<UIPlayer>& type);

    // From the saved values.
    void UpdateCoin();
    void UpdateLevel();
    void UpdateStamina();

    // A reward has flown in. These change no saved value.
    /// Counts up, but never beyond the saved balance, on which it settles after the last coin.
    void AddCoin(int add) override;
    void AddXp(int add) override;
    void AddStamina() override;

    /// Leads to the shop, from wherever in the home scene that is possible.
    void OnTapCoin();

    /// While false, the stamina display waits for a reward that is on its way.
    bool IsUpdateStamina() const { return isUpdateStamina; }
    void SetUpdateStamina(bool value) override { isUpdateStamina = value; }
    /// The count that the coin display is heading for.
    int ShownCoins() const { return coinNum; }

    Ref<SceneObject> coinRoot, levelRoot, staminaRoot;

private:
    void OnCreate() override;
    /// Listens to "CoinChanged" once more. The scene's end drops every one of them.
    void OnShow() override;
    void OnFrame() override;
    void UpdateView(Sequence sequence) override;

    void SetCoin(int coin);
    Sequence Pulse(Image& icon, Image& plate, Color plateColor);

    Ref<Label> coinText, levelText, xpText, staminaText, staminaTimerText;
    Ref<Image> coinBg, xpBg, xpFill, staminaBg;
    Color defaultCoinTextColor, defaultXpTextColor, defaultStaminaBgColor;

    int coinNum = 0;
    int currCoinNum = 0;  ///< On the label now.
    bool isUpdateStamina = true;
    int updateCounter = 0;
    bool isInfiniteTextSet = false;
    Sequence addCoinSequence, addXpSequence, addStaminaSequence;
};
