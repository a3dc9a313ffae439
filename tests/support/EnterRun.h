#pragma once

#include "core/rules/Constants.h"
#include "engine/content/Template.h"
#include "engine/scene/Scenes.h"
#include "run/chunks/Rehearsal.h"
#include "run/flow/GameManager.h"

/// Asks for the run scene without going through the menus. Chunks that are named take the place of the level's own.
inline void EnterRun(int levelIndex, std::span<const std::string> chunks = {}) {
    if (!GameManager::Existing()) Template::Named("Services").Instantiate();
    GameManager::Instance().levelIndex = levelIndex;
    if (!chunks.empty()) App().Use<Rehearsal>().Choose(chunks);
    GameManager::Instance().Load(MyDebug::NormalSceneIndex).AllowActivation();
}
