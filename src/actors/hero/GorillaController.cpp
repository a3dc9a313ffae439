/*
 * Giantizes the hero when its skill starts; when it stops, the giant state is cleared only after
 * the half-second shrink completes.
 */
#include "actors/hero/GorillaController.h"

AUTHORABLE(GorillaController);

namespace {

constexpr float shrinkTime = 0.5f;

}  // namespace

void GorillaController::SkillStart() {
    PlayerController::SkillStart();
    Giantize(true);
}

void GorillaController::SkillStop() {
    PlayerController::SkillStop();
    Scale(*this, 1, shrinkTime).OnComplete([this] { Giantize(false); });
}
