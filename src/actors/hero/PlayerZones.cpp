/*
 * Applies and lifts what level zones do to the hero: limited controls, a lock, a changed pickup
 * reach and wind. Starting and stopping wind both go through Blow, which moves speed, sound and
 * game clock to new targets. LeaveZones ends everything at once, and LoseZonesAhead uses it when
 * closing zones will not be reached, leaving an x position in zonesEndX to stand in for them.
 */
#include "actors/hero/PlayerController.h"
#include "core/events/Triggers.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "run/background/BackgroundController.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/tiles/TileController.h"

struct PlayerController::Wind {
    float speedModifier;
    float volume;
    float pace;  ///< Of the game's clock, against the level's.
};

namespace {

constexpr float windRiseTime = 0.4f;
constexpr float windSoundRiseTime = 1;
/// How far beyond the screen's edge the last thing that a wave spares may still reach the hero.
constexpr float sparedReach = 1.5f;

bool IsZoneBeyondView(const Ref<TileController>& tile) {
    // Entries in the tile list may be empty. A tile counts only if it carries a trigger, lies
    // ahead of the hero and is not yet in view.
    if (!tile) return false;
    const SceneObject& object = tile->Object();
    return object.Get<MyEventTrigger>() && object.Position().x > TheHero().Position().x && !IsTileInView(object);
}

}  // namespace

void PlayerController::OnFlyDisable() {
    currAction = ETutorialAction::Dash;
    if (IsFloating()) FloatStop();
}

void PlayerController::OnPickupReset() {
    StretchPickup(1);
    isLocked = false;
}

void PlayerController::OnWindStart() {
    isWindy = true;
    SimpleCameraController::Instance().windFX->Play();
    Blow({.speedModifier = 2, .volume = 0.3f, .pace = 0.8f});
}

void PlayerController::OnWindStop() {
    isWindy = false;
    SimpleCameraController::Instance().windFX->Stop();
    Blow({.speedModifier = 1, .volume = 0, .pace = 1});
}

void PlayerController::Blow(const Wind& wind) {
    // The new tween starts from the current value, so wind that stops while the modifier is at 1.6
    // eases from there to 1 without a jump.
    windTween.Kill();
    windTween = TweenFloat(*this, windModifier, wind.speedModifier, windRiseTime,
                           [this](float value) { windModifier = value; });

    LevelManager& level = LevelManager::Instance();
    // A level without a background, or a background without sounds, still gets the speed and clock
    // changes.
    if (level.CurrBackground() && !level.CurrBackground()->sounds.empty()) {
        AudioSource& sound = *level.CurrBackground()->sounds.front();
        windSoundTween.Kill();
        windSoundTween = TweenFloat(sound, sound.Volume(), wind.volume, windSoundRiseTime, [&sound](float value) {
                             sound.SetVolume(value);
                         }).Ease(Ease::Linear);
    }

    GameManager& game = GameManager::Instance();
    // Computed from the level's own base and not from the last value, so repeated wind does not
    // add up: 1.2 becomes 0.96, and a pace of 1 restores 1.2.
    game.timeBase = level.CurrTimeBase() * wind.pace;
    Log::Info("timebase {}", game.timeBase);
    game.ResetTimeScale();
}

void PlayerController::LeaveZones() {
    zonesEndX.reset();
    isLocked = false;
    // Power-up mode and burst keep their own pickup reach, which leaving a zone must not shrink.
    if (!IsPowerup() && !IsBurst()) StretchPickup(1);
    OnFlyEnable();
    if (isWindy) OnWindStop();
}

void PlayerController::LoseZonesAhead(bool dropsChunk) {
    // Nothing needs to end early if no chunk is dropped and no zone waits beyond the view.
    if (!dropsChunk && std::ranges::none_of(LevelManager::Instance().tileList, IsZoneBeyondView)) return;
    // Must precede the assignment below, because it clears zonesEndX.
    LeaveZones();
    // What is on the screen stays, and may yet open a stretch whose end is gone.
    zonesEndX = SimpleCameraController::Instance().GetScreenRight() + sparedReach;
}
