/*
 * Shows the saved coins and turns transparent while the player bar is active.
 */
#include "screens/player/UIPurse.h"

#include "core/state/RuntimeData.h"
#include "engine/text/Format.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "screens/player/UIPlayer.h"

AUTHORABLE(UIPurse);

void UIPurse::Describe(Type<UIPurse>& type) {
    type.Required("group", &UIPurse::group).Required("coinText", &UIPurse::coinText);
}

void UIPurse::OnLateFrame() {
    const Ref<UIPlayer> bar = UIPlayer::Instance();
    group->alpha = bar && bar->Object().IsActive() ? 0 : 1;
    const int coins = RuntimeData::Instance().coin;
    // Empty at first, so even a balance of 0 is written once; after that, only a change touches
    // the label.
    if (std::exchange(shownCoins, coins) != coins) coinText->SetText(FormatNumber(coins, "n0"));
}
