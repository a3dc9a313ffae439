/*
 * Adds up game time each frame and despawns the object when the limit is reached.
 */
#include "ui/motion/AutoDespawn.h"

#include "engine/pool/Pool.h"

AUTHORABLE(AutoDespawn);

void AutoDespawn::Describe(Type<AutoDespawn>& type) {
    type.Field("despawnTime", &AutoDespawn::despawnTime).Operation("Despawn", &AutoDespawn::Despawn);
}

void AutoDespawn::OnFrame() {
    // True from the first frame when despawnTime is 0 or less, and true again once the limit has
    // passed, so this timer fires at most once a spawn.
    if (timer >= despawnTime) return;
    timer += Time::Delta();
    if (timer >= despawnTime) Despawn();
}

void AutoDespawn::Despawn() {
    ::Despawn(Object());
}
