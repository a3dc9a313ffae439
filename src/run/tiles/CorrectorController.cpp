/*
 * Keeps the mark in the level's correctorList from its spawn until it is despawned.
 */
#include "run/tiles/CorrectorController.h"

#include "engine/content/Type.h"
#include "run/level/LevelManager.h"

AUTHORABLE(CorrectorController);

void CorrectorController::OnSpawned() {
    LevelManager::Instance().correctorList.Add(*this);
}

void CorrectorController::OnDespawned() {
    LevelManager::Instance().correctorList.Remove(*this);
}
