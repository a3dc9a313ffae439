/*
 * Pauses the game while the skill's effect shows, sends the wave through the level when it stops,
 * and switches the hero to giant size and back.
 */
#include "actors/hero/PlayerController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/tiles/Blasts.h"
#include "ui/effects/SuperFX.h"

namespace {

constexpr float giantScale = 2;
constexpr float giantReach = 1.4f;
constexpr float growthTime = 1;

}  // namespace

void PlayerController::SkillStart() {
    GameManager::Instance().SetTimeScaleForPause();
    SuperFX::Instance()->Show();
    EnableTaps(false);
}

void PlayerController::SkillStop() {
    LevelManager& level = LevelManager::Instance();
    // First, since the end of wind would cut the slow motion short.
    LoseZonesAhead(level.IsLayingSkillChunks());
    MyDebug::BoomWave();
    level.TileEvent(ETileEvent::SkillWave);
    GameManager::Instance().SlowDown(0.25f, 0.5f);
    level.OnSkillStop();
    hurts.SetShields(0);
}

// The flag turns at once while the scale takes growthTime to follow, so Hurt ignores hits from the
// start of the growth.
void PlayerController::Giantize(bool value) {
    Scale(*this, value ? giantScale : 1, growthTime);
    StretchProbes(value ? giantReach : 1);
    isGiant = value;
}
