/*
 * Starts, steers and ends jetpack flight, with its sound and flame. FloatStart checks the hero's
 * state and the tutorial, then calls Fly or turns the request into a dash. Fly can also bend a
 * running dash upward, which is why flight and dash share JetpackSpeed. HeroFlight keeps the speed
 * and the sound, and the button helpers tell whether a zone was used recently enough to combine
 * both moves.
 */
#include "actors/hero/Flight.h"

#include "actors/hero/PlayerController.h"
#include "core/configs/CharacterConfig.h"
#include "core/events/MsgType.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "run/flow/GameManager.h"
#include "sound/SoundManager.h"
#include "sound/SpawnSound.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TouchButton.h"

namespace {

/// Flight that begins this soon after a dash starts the dash anew, upward.
constexpr float dashRestartTime = 0.05f;

}  // namespace

float PlayerController::JetpackSpeed() const {
    if (IsPowerup()) return config->jetpackVelocity * flight.SpeedModifier();
    // A dash climbs at its own pace: a distance of 3 over 0.3 seconds gives 10.
    return IsDashing() ? DashDistance() / config->dashDuration : flight.Speed();
}

std::optional<TutorialGate> PlayerController::Tutorial() {
    return GameManager::Instance().isTutorial ? HeroAnswers::Get().tutorial() : std::nullopt;
}

void PlayerController::FloatStart() {
    if (IsFreezing() || IsLocked() || IsInBounceWindow()) return;
    const std::optional<TutorialGate> tutorial = Tutorial();
    const ETutorialAction action = tutorial ? tutorial->action : CurrAction();
    if (action == ETutorialAction::Fly || action == ETutorialAction::Any) {
        Fly(tutorial && action == ETutorialAction::Fly);
    } else if (tutorial && action == ETutorialAction::Dashup && IsDashZoneJustUsed()) {
        Dash();
    }
}

void PlayerController::Fly(bool atFullSpeed) {
    // Must precede SetVertical, because JetpackSpeed may read the speed stored here.
    flight.Start(atFullSpeed ? config->jetpackVelocity : 0);
    flight.PlaySound(*config);
    SetVertical(JetpackSpeed(), 0);

    const bool wasDashup = dash.IsUpward();
    if (IsDashing() && !IsPowerup()) dash.SetUpward(true);
    if (CurrAction() == ETutorialAction::Dash) dash.SetUpward(false);
    // A dash that was already upward is not restarted, so repeated flight requests cannot prolong
    // it.
    if (!wasDashup) dash.Restart(config->dashDuration, dashRestartTime);
    MsgType::FlyStart.Broadcast();
}

void PlayerController::FloatStop() {
    // While the tutorial holds flight, a request to stop changes nothing.
    if (const std::optional<TutorialGate> tutorial = Tutorial(); tutorial && tutorial->holdsFlight) return;
    flight.Stop();
    flight.StopSound();
    SetVertical(FloatStopSpeed(), BaseGravityScale());
}

bool PlayerController::IsFlyZoneJustUsed() const {
    UIManager& ui = UIManager::Instance();
    return IsJustUsed(ui.GetJetpackButton().IsPressed(), ui.GetJetpackHoldTime(), ui.GetJetpackLastPressTime());
}

bool PlayerController::IsDashZoneJustUsed() const {
    UIManager& ui = UIManager::Instance();
    return IsJustUsed(ui.GetDashButton().IsPressed(), ui.GetDashHoldTime(), ui.GetDashLastPressTime());
}

// With a window of 0.2, a button held for 0.15 counts, and so does one last pressed 0.1 ago. A
// hold time of zero or a negative time since the press does not count.
bool PlayerController::IsJustUsed(bool isPressed, float held, float sincePress) const {
    const float window = config->dashUpCacheTime;
    return isPressed || (held > 0 && held <= window) || (sincePress >= 0 && sincePress <= window);
}

AudioSource* HeroFlight::Sound() const {
    return jetpackSound.Get();
}

void HeroFlight::Accelerate(float gain, float top) {
    // The speed is clamped: 7 plus a gain of 2 with a top of 8 gives 8.
    if (isFloating) jetpackSpeed = std::min(jetpackSpeed + gain, top);
}

void HeroFlight::PlaySound(const CharacterConfig& config) {
    if (!config.needJetpackPS) return;
    if (!jetpackSound) {
        // The hero keeps this pooled sound for the whole run. With the sound off there is none.
        SceneObject* pooled = SoundManager::Instance().Play(config.jetpackSound, 0, true);
        // The reference stays empty, so the next flight asks for the sound again.
        if (!pooled) return;
        SpawnSound& sound = pooled->Need<SpawnSound>();
        sound.needCheckDespawn = false;
        jetpackSound = sound.audioSource;
    }
    jetpackSound->Play();
}

void HeroFlight::StopSound() {
    if (jetpackSound) jetpackSound->Stop();
}

void PlayerController::UpdateJetpackFlame() {
    if (!config->needJetpackPS) return;
    const bool burns = IsFloating() && !IsDashing() && !IsPowerup();
    // Acts on a change alone, so a burning flame is not started anew.
    if (burns == jetpackPS->IsPlaying()) return;
    if (burns)
        jetpackPS->Play();
    else
        jetpackPS->Stop();
}
