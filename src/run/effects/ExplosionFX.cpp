/*
 * Throws a burst's fragments apart at each spawn and, where asked, joins the FragmentManager until
 * the burst is despawned. OnCreate records where the fragments start, and Scatter uses those
 * offsets to put them back before each blast, so `rbPos` must match `rbs` index by index.
 */
#include "run/effects/ExplosionFX.h"

#include "core/tables/Res.h"
#include "engine/physics/Debris.h"
#include "run/effects/FragmentManager.h"
#include "run/level/LevelManager.h"
#include "sound/SoundManager.h"

AUTHORABLE(ExplosionFX);

void ExplosionFX::Describe(Type<ExplosionFX>& type) {
    type.Required("rbs", &ExplosionFX::rbs).Field("fallbackRds", &ExplosionFX::fallbackRds);
    type.Field("pos", &ExplosionFX::pos).Field("force", &ExplosionFX::force).Field("radius", &ExplosionFX::radius);
    type.Field("up", &ExplosionFX::up).Field("minScale", &ExplosionFX::minScale);
    type.Field("needFragmentManager", &ExplosionFX::needFragmentManager);
}

void ExplosionFX::OnCreate() {
    for (const Ref<Debris>& fragment : rbs) rbPos.push_back(fragment->Object().Position() - Object().Position());
    if (!needFragmentManager || FragmentManager::IsSupported()) return;
    for (const Ref<Renderer>& renderer : fallbackRds) renderer->SetEnabled(true);
}

void ExplosionFX::OnSpawned() {
    Scatter();
    if (!needFragmentManager) return;
    FragmentManager::Instance().Add(*this);
    SoundManager::Instance().Play("breakblock");
    if (FragmentManager::IsSupported()) return;
    // Looked up at each spawn, because the background may have changed since a pooled burst was
    // last used.
    const Material& look = Res::Instance().fragmentFallbackMaterials->at(LevelManager::Instance().currBackgroundIndex);
    for (const Ref<Renderer>& renderer : fallbackRds) renderer->SetMaterial(look);
}

void ExplosionFX::Scatter() {
    const Vec2 origin = Object().Position();
    const float lift = Chance().Range(up / 2, up);
    // Lift and centre are drawn once for the whole burst, with a depth between half of pos.z and
    // all of it.
    const Vec3 centre{origin + Vec2(pos), Chance().Range(pos.z / 2, pos.z)};
    for (std::size_t i = 0; i < rbs.size(); ++i) {
        Debris& fragment = *rbs[i];
        fragment.Object().SetLocalScale(Chance().Range(minScale, 1.0f));
        fragment.Place({origin + rbPos[i], 0});
        // Without a force the fragments are only scaled and placed.
        if (force > 0) fragment.AddExplosionForce(force, centre, radius, lift);
    }
}

void ExplosionFX::OnDespawned() {
    if (needFragmentManager) FragmentManager::Instance().Remove(*this);
}
