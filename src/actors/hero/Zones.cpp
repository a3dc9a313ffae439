/*
 * Applies zone effects to the hero, with their state held in the HeroZones member `zones`. The
 * handlers here change that state and also carry out what it means for the camera, sound, game
 * clock and pickup reach. Wind starts and stops through Blow. LoseZonesAhead ends all effects
 * early and then marks an x position beyond the screen as the end of any stretch that can still
 * open.
 */
#include "actors/hero/Zones.h"

#include "actors/hero/PlayerController.h"
#include "core/events/Triggers.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "run/background/BackgroundController.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/tiles/TileController.h"

// The targets of one change of wind. Start and stop share Blow and differ only in these numbers.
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
    // The null check must come first, as tile slots can be empty and the tile is dereferenced
    // next.
    if (!tile) return false;
    const SceneObject& object = tile->Object();
    return object.Get<MyEventTrigger>() && object.Position().x > TheHero().Position().x && !IsTileInView(object);
}

}  // namespace

void PlayerController::OnFlyDisable() {
    zones.SetCurrAction(ETutorialAction::Dash);
    // A hero already in the air would otherwise go on flying after flight is forbidden.
    if (IsFloating()) FloatStop();
}

void PlayerController::OnPickupReset() {
    StretchPickup(1);
    zones.SetLocked(false);
}

void PlayerController::OnWindStart() {
    zones.StartWind();
    SimpleCameraController::Instance().windFX->Play();
    Blow({.speedModifier = 2, .volume = 0.3f, .pace = 0.8f});
}

void PlayerController::OnWindStop() {
    zones.StopWind();
    SimpleCameraController::Instance().windFX->Stop();
    Blow({.speedModifier = 1, .volume = 0, .pace = 1});
}

void PlayerController::Blow(const Wind& wind) {
    // Killed before the new tween reads WindModifier, so the change continues from wherever the
    // old one had got to.
    zones.KillWindTween();
    zones.SetWindTween(TweenFloat(*this, WindModifier(), wind.speedModifier, windRiseTime,
                                  [this](float value) { zones.SetWindModifier(value); }));

    LevelManager& level = LevelManager::Instance();
    if (level.CurrBackground() && !level.CurrBackground()->sounds.empty()) {
        // Only the background's first sound carries the wind; any others keep their volume.
        AudioSource& sound = *level.CurrBackground()->sounds.front();
        zones.KillWindSoundTween();
        zones.SetWindSoundTween(
            TweenFloat(sound, sound.Volume(), wind.volume, windSoundRiseTime, [&sound](float value) {
                sound.SetVolume(value);
            }).Ease(Ease::Linear));
    }

    GameManager& game = GameManager::Instance();
    // Multiplies the level's base afresh each time: at a base of 1.5, wind gives 1.2 and its end
    // gives 1.5 again.
    game.timeBase = level.CurrTimeBase() * wind.pace;
    Log::Info("timebase {}", game.timeBase);
    game.ResetTimeScale();
}

void PlayerController::LeaveZones() {
    zones.Leave();
    if (!IsPowerup() && !IsBurst()) StretchPickup(1);
    OnFlyEnable();
    // OnWindStop also resets the time scale, so it is not called when there is no wind to end.
    if (zones.IsWindy()) OnWindStop();
}

void PlayerController::LoseZonesAhead(bool dropsChunk) {
    // A dropped chunk ends the zones in any case. Otherwise at least one trigger must lie ahead
    // and out of view.
    if (!dropsChunk && std::ranges::none_of(LevelManager::Instance().tileList, IsZoneBeyondView)) return;
    // Has to run before EndAt, since Leave would wipe the new end.
    LeaveZones();
    // What is on the screen stays, and may yet open a stretch whose end is gone.
    zones.EndAt(SimpleCameraController::Instance().GetScreenRight() + sparedReach);
}
