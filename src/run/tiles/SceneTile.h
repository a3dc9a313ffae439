#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;

/// Dresses a tile to suit the background that it is spawned in front of.
class SceneTile : public Behaviour {
public:
    static void Describe(Type<SceneTile>& type);

private:
    void OnSpawned() override;

    Ref<SpriteRenderer> sr;
    std::vector<Sprite> sprites;
};
