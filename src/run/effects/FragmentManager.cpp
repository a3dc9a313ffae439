/*
 * Gathers the world transforms of the fragments of all listed bursts each late frame and hands
 * them to one instance renderer. Bursts enter and leave the list through Add and Remove; the
 * manager only reads them and skips those that are gone or inactive. The transforms go into a
 * buffer of fixed length that is overwritten from the start each time.
 */
#include "run/effects/FragmentManager.h"

#include "core/tables/Res.h"
#include "engine/physics/Debris.h"
#include "run/background/BackgroundController.h"
#include "run/effects/ExplosionFX.h"
#include "run/flow/SceneChange.h"
#include "run/level/LevelManager.h"
#include "ui/effects/SuperFX.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(FragmentManager);

namespace {

constexpr float ceilingY = 5;
constexpr float groundY = -5;
constexpr float powerupFloorY = -7;  ///< The power-up's sky has no ground to hide behind.

bool IsFieldCovered() {
    const Ref<SuperFX> cutIn = SuperFX::Instance();
    return UIManager::Instance().isPaused || MyDebug::IsLoading() || (cutIn && cutIn->Object().IsActive());
}

float LowestShown() {
    const Ref<BackgroundController> sky = LevelManager::Instance().powerupBackground;
    return sky && sky->Object().IsActive() ? powerupFloorY : groundY;
}

}  // namespace

void FragmentManager::Describe(Type<FragmentManager>& type) {
    type.Property("matrices", &FragmentManager::SetCapacity).Required("mesh", &FragmentManager::mesh);
    type.Field("material", &FragmentManager::material);
}

bool FragmentManager::IsSupported() {
    return InstanceRenderer::isSupported;
}

void FragmentManager::Add(ExplosionFX& fragment) {
    if (IsEnabled()) fragmentsList.push_back(fragment);
}

void FragmentManager::Remove(ExplosionFX& fragment) {
    // Drops every entry for this burst, so one that was added twice is gone after a single call.
    if (IsEnabled()) std::erase(fragmentsList, Ref(fragment));
}

void FragmentManager::OnLateFrame() {
    if (!material || !mesh) return;
    // Something else must set the first material; from then on it follows the level's current
    // background, even on frames that draw nothing.
    material = Res::Instance().fragmentMaterials->at(LevelManager::Instance().currBackgroundIndex);
    if (IsFieldCovered()) return;
    // Disabling also turns Add and Remove into no-ops, so the list stops changing from here on.
    if (!IsSupported()) return SetEnabled(false);
    mesh->Show(material, FillMatrices());
}

std::span<const Affine> FragmentManager::FillMatrices() {
    const float lowest = LowestShown();
    std::size_t filled = 0;
    for (const Ref<ExplosionFX>& burst : fragmentsList) {
        if (!burst || !burst->Object().IsActive()) continue;
        for (const Ref<Debris>& fragment : burst->rbs) {
            const Affine& place = fragment->Object().ToWorld();
            // Both bounds are exclusive. A fragment at y = -6 counts only while the power-up sky
            // is active, since the floor is then -7 instead of -5.
            const bool isInField = lowest < place.origin.y && place.origin.y < ceilingY;
            // The buffer does not grow here. With room for 100 and 130 fragments in view, the
            // first 100 in list order are shown and the rest are skipped.
            if (isInField && filled < matrices.size()) matrices[filled++] = place;
        }
    }
    return std::span(matrices).first(filled);
}
