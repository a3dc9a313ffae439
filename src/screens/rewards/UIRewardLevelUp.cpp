/*
 * Shows the timed gift as a base and the bonus that the level adds, then springs the card open
 * through PopIn, which also lets touches through. It reads everything from the rules and makes no
 * use of param.
 */
#include "screens/rewards/UIRewardLevelUp.h"

#include "core/rules/Economy.h"
#include "core/rules/Tuning.h"
#include "engine/text/Format.h"
#include "sound/SoundManager.h"

AUTHORABLE(UIRewardLevelUp);

void UIRewardLevelUp::Describe(Type<UIRewardLevelUp>& type) {
    using L = UIRewardLevelUp;
    type.Base<UIRewardItemBase>().Required("rectTransform", &L::rectTransform);
    type.Required("rewardVertexAnim", &L::rewardVertexAnim).Required("giftTransform", &L::giftTransform);
    type.Required("giftBase", &L::giftBase).Required("giftBonus", &L::giftBonus);
}

void UIRewardLevelUp::UpdateView() {
    UIRewardItemBase::UpdateView();
    const int bonus = MyDebug::Hardcode("levelgiftbonus");
    // The bonus is taken out of the gift's total, so the two labels add up to it: a gift of 1,200
    // with a bonus of 200 reads "1,000" and "+200".
    giftBase->SetText(FormatNumber(MyDebug::GetGiftCoinNum() - bonus, "n0"));
    giftBonus->SetText(Format("+{0}", bonus));
    ShowItem(NewSequence(), 0);
}

void UIRewardLevelUp::ShowItem(Sequence sequence, float start) {
    rewardVertexAnim->SetEnabled(true);
    SoundManager::Instance().Play("levelup");
    PopIn(sequence, start, rectTransform, {giftTransform});
}
