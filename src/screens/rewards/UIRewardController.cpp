/*
 * Fills one preview by switching its parts on and off. UpdateView removes the hero of the last
 * call, then hands the parameter to one of three methods, which read it as an amount, a hero's id
 * or a costume's id. The two that take an id look up its row before they call ShowPartsFor, so an
 * id without a row leaves the images and texts as they stood.
 */
#include "screens/rewards/UIRewardController.h"

#include "actors/avatar/AvatarController.h"
#include "actors/avatar/Avatars.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"

AUTHORABLE(UIRewardController);

void UIRewardController::Describe(Type<UIRewardController>& type) {
    using R = UIRewardController;
    type.Required("rewardImage", &R::rewardImage).Required("coinImage", &R::coinImage);
    type.Required("rewardText", &R::rewardText).Field("nameText", &R::nameText);
}

void UIRewardController::UpdateView(ERewardType rewardtype, int rewardparam) {
    // The hero is a spawned object and not a picture, so switching the images off would not take
    // it away.
    if (characterReward) characterReward->Destroy();
    if (rewardtype == ERewardType::Coin) ShowCoins(rewardparam);
    if (rewardtype == ERewardType::Character) ShowHero(rewardparam);
    if (rewardtype == ERewardType::Avatar) ShowCostume(rewardparam);
}

void UIRewardController::ShowCoins(int amount) {
    ShowPartsFor(ERewardType::Coin, MyDebug::Text("coinreward"));
    rewardText->SetText(Format("+{0}", amount));
}

void UIRewardController::ShowHero(int characterid) {
    const ResCharacter* hero = Res::Instance().resCharacterData->Get(characterid);
    if (!hero) return;
    ShowPartsFor(ERewardType::Character, MyDebug::Localised(hero->names));
    // The hero hangs under rewardImage's object. That works because ShowPartsFor disables just the
    // image here, not the object that carries it.
    AvatarController* avatar = MyDebug::InstantiateSkelAnim(characterid, rewardImage->Object(), true);
    if (!avatar) return;
    avatar->useLocalAvatarData = true;
    characterReward = avatar->Object();
}

void UIRewardController::ShowCostume(int avatarid) {
    const ResAvatar* costume = Res::Instance().resAvatarData->Get(avatarid);
    if (!costume) return;
    ShowPartsFor(ERewardType::Avatar, MyDebug::Localised(costume->names));
    rewardImage->SetSprite(MyDebug::GetAvatarSprite(avatarid));
}

void UIRewardController::ShowPartsFor(ERewardType rewardtype, std::string name) {
    coinImage->SetEnabled(rewardtype == ERewardType::Coin);
    rewardText->SetEnabled(rewardtype == ERewardType::Coin);
    rewardImage->SetEnabled(rewardtype == ERewardType::Avatar);
    if (nameText) nameText->SetText(std::move(name));
}
