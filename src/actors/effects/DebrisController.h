#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"

class DestructibleTile;

/// A rotten crate, which gives way a moment after the hero has landed on it.
class DebrisController : public Behaviour {
public:
    static void Describe(Type<DebrisController>& type);

private:
    void OnSpawned() override { isDone = false; }
    void OnCollisionEnter(const Collision& collision) override;
    void Destruct();

    Ref<DestructibleTile> destructible;
    float delay = 0.1f;
    Template fragmentsPrefab;
    bool isDone = false;
};
