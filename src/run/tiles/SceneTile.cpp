/*
 * Picks a sprite at spawn by the level's current background index.
 */
#include "run/tiles/SceneTile.h"

#include "engine/content/Type.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "run/level/LevelManager.h"

AUTHORABLE(SceneTile);

void SceneTile::Describe(Type<SceneTile>& type) {
    type.Required("sr", &SceneTile::sr).Required("sprites", &SceneTile::sprites);
}

void SceneTile::OnSpawned() {
    const int index = LevelManager::Instance().currBackgroundIndex;
    // With 3 sprites, index 3 or more leaves the renderer's sprite as it was.
    if (index < std::ssize(sprites)) sr->sprite = sprites[index];
}
