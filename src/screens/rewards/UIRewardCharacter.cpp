/*
 * Runs the card of a new hero in two steps. `UpdateView` fills in the pictures and the name,
 * covers the hero and plays the entrance. `Next` then acts according to `isBefore`: the first call
 * reveals the hero with a flash and confetti, and the next one closes the card.
 */
#include "screens/rewards/UIRewardCharacter.h"

#include "core/text/Text.h"
#include "engine/animation/ParticleSystem.h"
#include "run/camera/UIWorldManager.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(UIRewardCharacter);

namespace {

void Celebrate() {
    UIManager::Instance().Flash(0.6f, 0.83f);
    SceneObject& confetti = *UIWorldManager::Instance().confettiEmitter;
    confetti.SetActive(false);  // So that it starts afresh.
    confetti.SetActive(true);
    SoundManager::Instance().Play("confetti");
}

}  // namespace

void UIRewardCharacter::Describe(Type<UIRewardCharacter>& type) {
    using C = UIRewardCharacter;
    type.Base<UIRewardItemBase>().Required("rewardText", &C::rewardText).Required("nameText", &C::nameText);
    type.Required("profileBG", &C::profileBG).Required("profile", &C::profile);
    type.Required("rewardVertexAnim", &C::rewardVertexAnim).Field("silhouette", &C::silhouette);
}

void UIRewardCharacter::UpdateView() {
    UIRewardItemBase::UpdateView();
    UIWorldManager::Instance().rewardPS2->Play();
    const Res& res = Res::Instance();
    // Without a table row the pictures and the name stay as they were, but the card still appears
    // and can be closed.
    if (const ResCharacter* hero = res.resCharacterData->Get(CharacterID())) {
        profileBG->SetSprite(res.GetSprite(hero->configname + "_outline"));
        profile->SetSprite(res.GetSprite(hero->configname));
        nameText->SetText(MyDebug::Localised(hero->names));
    }
    // Also sets `isBefore` again, so a card that is shown once more starts as a silhouette.
    SetHidden(true);
    ShowItem(NewSequence(), 0);
}

void UIRewardCharacter::ShowItem(Sequence sequence, float start) {
    rewardVertexAnim->SetEnabled(true);
    SoundManager::Instance().Play("reward");
    FlashIn(sequence, start);
}

void UIRewardCharacter::Next() {
    if (isBefore) return Reveal();
    isDone = true;
    // Switched off here so that the confetti does not outlast the card.
    UIWorldManager::Instance().confettiEmitter->SetActive(false);
    DoNext();
}

void UIRewardCharacter::SetHidden(bool isHidden) {
    isBefore = isHidden;
    // Flat, so that nothing of the hero shows before the touch: a tint would leave its face readable.
    const Material& look = profile->GetMaterial();
    // 1 covers the picture wholly with the flash colour, and 0 shows its own colours. The reward
    // text and the name take turns with it.
    look->flashAmount = isHidden ? 1.0f : 0.0f;
    look->flashColor = silhouette;
    rewardText->Object().SetActive(isHidden);
    nameText->Object().SetActive(!isHidden);
}

void UIRewardCharacter::Reveal() {
    // Stays false for 0.6 seconds, until the background, which grows from 0.1 to 0.5 seconds, has
    // reached full size.
    isReady = false;
    SetHidden(false);
    // Shrunk at once, ahead of the tween, so that the background grows from nothing.
    profileBG->Object().SetLocalScale(0);
    NewSequence()
        .InsertCallback(0, Celebrate)
        .Insert(0.1f, Scale(profileBG, 1, 0.4f).Ease(NamedCurve("outback")))
        .InsertCallback(0.3f, [] { SoundManager::Instance().Play("cheer"); })
        .InsertCallback(0.6f, [this] { isReady = true; });
}
