#include "screens/player/UIPlayer.h"

#include "run/audio/SoundManager.h"

AUTHORABLE(UIPlayer);

void UIPlayer::Describe(Type<UIPlayer>& type) {
    type.Base<UIBase>().Required("coinImage", &UIPlayer::coinImage).Required("levelImage", &UIPlayer::levelImage);
    type.Required("staminaImage", &UIPlayer::staminaImage).Field("staminaRoot", &UIPlayer::staminaRoot);
}

void UIPlayer::AddCoin(int add) {
    SoundManager::Instance().Play("getcoin");
    shownCoins += add;
}

void UIPlayer::AddXp(int /*add*/) {
    SoundManager::Instance().Play("gainxp");
}

void UIPlayer::AddStamina() {
    SoundManager::Instance().Play("gainxp");
}
