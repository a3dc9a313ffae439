/*
 * Shows the current hero's outline and skill name with a shake of the screen, then hands control
 * back to the run. OnShow fills in the panel and triggers the animation; ShowOver, which is
 * offered as an operation, ends it and sets the skill going.
 */
#include "ui/effects/SuperFX.h"

#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(SuperFX);

void SuperFX::Describe(Type<SuperFX>& type) {
    type.Base<UIBase>().Required("anim", &SuperFX::anim).Required("profileImage", &SuperFX::profileImage);
    type.Required("skillNameText", &SuperFX::skillNameText).Operation("ShowOver", &SuperFX::ShowOver);
}

void SuperFX::OnShow() {
    const Res& res = Res::Instance();
    // Without data for the character, the picture and name stay as they were, but the shake and
    // the animation still run.
    if (const ResCharacter* hero = res.resCharacterData->Get(RuntimeData::Instance().currCharacterID)) {
        profileImage->SetSprite(res.GetSprite(hero->configname + "_outline"));
        skillNameText->SetText(MyDebug::Localised(hero->skillnames));
    }
    SimpleCameraController::Instance().ShakeScreen(0.8f, 0.2f);
    anim->SetTrigger("Show");
}

void SuperFX::ShowOver() {
    UIManager& ui = UIManager::Instance();
    // While the game is paused, the time scale is left alone.
    if (!ui.isPaused) GameManager::Instance().ResetTimeScaleForPause();
    ui.EnableTapLeft(true);
    ui.EnableTapRight(true);
    MsgType::SkillStartUse.Broadcast();
    if (const Ref<PlayerController> hero = CurrentHero()) hero->SkillShowOver();
    Hide();
}
