/*
 * Launches the hero on contact, with the collider's enabled state as the record of whether the
 * spring is still unspent. Spawning enables it, and Bounce disables it.
 */
#include "run/tiles/SpringTile.h"

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/tiles/HeroContact.h"
#include "sound/SoundManager.h"

AUTHORABLE(SpringTile);

void SpringTile::Describe(Type<SpringTile>& type) {
    type.Required("anim", &SpringTile::anim)
        .Required("col", &SpringTile::col)
        .Field("needCorrector", &SpringTile::needCorrector)
        .Field("needLock", &SpringTile::needLock);
}

void SpringTile::OnSpawned() {
    col->SetEnabled(true);
}

void SpringTile::OnDespawned() {
    anim->SetTrigger("Reset");
}

void SpringTile::OnTriggerEnter(Collider& other) {
    // The enabled check turns down further contacts from the step in which the spring was spent.
    if (!col->IsEnabled() || !IsHeroBody(other)) return;
    Bounce();
    TheRunHero().Bounce(Object().Up(), strength, *this);
}

void SpringTile::Bounce() {
    anim->SetTrigger("Spring");
    SoundManager::Instance().Play("springbounce");
    col->SetEnabled(false);
}
