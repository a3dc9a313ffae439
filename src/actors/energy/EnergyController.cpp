#include "actors/energy/EnergyController.h"

#include "actors/hero/HeroAnswers.h"
#include "actors/hero/PlayerController.h"
#include "core/configs/LevelConfig.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Shake.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "ui/toasts/Toasts.h"

namespace {

constexpr float dangerShare = 0.33f;
constexpr float warningInterval = 12;
constexpr Vec2 warningViewport{0.5f, 0.55f};
/// How long the hero lasts on an empty meter.
constexpr float lastBreath = 1;
constexpr float framePadding = 12;
/// Up to this rate of drain, a power-up halves every change.
constexpr float gentleRate = 2;

/// The drain eases for a player who struggles, and quickens for one who does not.
float DifficultyFactor(int levelBase) {
    if (levelBase == -1) return 0.8f;
    return levelBase == 1 ? 1.2f : 1;
}

}  // namespace

AUTHORABLE(EnergyController);

void EnergyController::Describe(Type<EnergyController>& type) {
    using Meter = EnergyController;
    type.Required("rectTransform", &Meter::rectTransform).Required("anim", &Meter::anim);
    type.Required("fillImage", &Meter::fillImage).Required("fillImage2", &Meter::fillImage2);
    type.Field("fillParent", &Meter::fillParent).Field("baseBar", &Meter::baseBar);
    type.Field("pauseDuration", &Meter::pauseDuration).Field("total", &Meter::total);
    type.Field("speed", &Meter::speed).Field("currlevel", &Meter::currlevel);
    type.Operation("FillDelay", &Meter::FillDelay).Operation("SetDecreaseMod", &Meter::SetDecreaseMod);
}

bool EnergyController::IsInDanger() const {
    return curr / total < dangerShare;
}

const std::vector<float>& EnergyController::Rates() const {
    const EnergyConfig* own = LevelManager::Instance().Config().energyConfig;
    return own ? own->energyRates : Res::Instance().energyConfig->energyRates;
}

int EnergyController::CurrLevel() const {
    return std::clamp(currlevel, 0, std::max(static_cast<int>(Rates().size()) - 1, 0));
}

float EnergyController::Rate() const {
    // An energy configuration without rates is reported when the run starts; the meter then drains at its own speed.
    return Rates().empty() ? 1 : Rates()[CurrLevel()];
}

float EnergyController::CurrSpeed() const {
    return speed * Rate() * decreaseMod;
}

void EnergyController::OnStart() {
    player = TheHero();
    player->energyController = *this;
    const auto& attrs = player->Attrs();
    const auto found = attrs.find(EHeroAttr::Life);
    if (found == attrs.end()) {
        Log::Error("hero {} has no Life attribute", RuntimeData::Instance().currCharacterID.Get());
    }
    const float life = found == attrs.end() ? total : static_cast<float>(found->second);
    rectTransform->SetWidth(RoundToInt(rectTransform->Width() * life / total + framePadding));
    total = curr = life;
    speed *= DifficultyFactor(RuntimeData::Instance().levelBase);
    if (Rates().empty())
        Log::Error("the energy configuration of level {} has no rates", GameManager::Instance().levelIndex + 1);
}

void EnergyController::OnFrame() {
    WatchDanger();
    if (pauseTimer > 0)
        pauseTimer -= Time::Delta();
    else
        Drain();
}

void EnergyController::WatchDanger() {
    if (IsInDanger() && !lastInDanger && dangerTextTimer <= 0) {
        MyDebug::ShowMsg(MyDebug::Text("lowenergy"), warningViewport, "MsgTextWarning");
        dangerTextTimer = warningInterval;
    } else {
        dangerTextTimer -= Time::Delta();
    }
    lastInDanger = IsInDanger();
    anim->SetBool("Danger", lastInDanger);
}

void EnergyController::Drain() {
    // A streak of coins holds the drain, and even keeps a spent hero going.
    const float seconds = HeroAnswers::Get().coinTimer() > 0 ? 0 : Time::Delta();
    if (curr > 0) runoutTimer = 0;
    SetCurr(curr - CurrSpeed() * seconds);
    FillDelay();
    if (curr > 0) return;
    runoutTimer += seconds;
    if (runoutTimer > lastBreath) RunOut(false);
}

void EnergyController::Add(float add) {
    if (!IsEnabled()) return;
    if (TheHero().IsPowerup() && Rate() <= gentleRate) add /= 2;
    SetCurr(curr + add);
    if (add > 0) {
        anim->SetTrigger("Glow");
        pauseTimer = pauseDuration;
    } else {
        FillDelay();
        shakeTween.Complete();  // A shake that began in the middle of another would leave the meter out of place.
        shakeTween = ShakePosition(rectTransform, 0.35f, {.strength = 20, .vibrato = 50}).Ease(Ease::OutQuad);
    }
    if (curr <= 0) RunOut(true);
}

void EnergyController::SetCurr(float value) {
    curr = std::clamp(value, 0.0f, total);
    fillImage->Object().SetLocalScale({curr / total, 1});
}

void EnergyController::FillDelay() {
    fillImage2->Object().SetLocalScale(fillImage->Object().LocalScale());
}

void EnergyController::RunOut(bool hurt) {
    SetEnabled(false);  // First, since a hero who revives on the spot enables it again.
    TheHero().RunoutEnergy(hurt);
}
