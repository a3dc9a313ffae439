#pragma once

#include "core/base/Singleton.h"
#include "engine/render/InstanceRenderer.h"

class ExplosionFX;

/// Draws the fragments of all bursts in one call.
class FragmentManager : public Singleton<FragmentManager> {
public:
    static void Describe(Type<FragmentManager>& type);

    /// Whether the device can draw instances.
    static bool IsSupported();

    /// These two do nothing while the manager is disabled.
    void Add(ExplosionFX& fragment);
    void Remove(ExplosionFX& fragment);

    Material material;  ///< The chapter's; nothing is drawn until it is first set.

private:
    void OnLateFrame() override;
    void SetCapacity(int count) { matrices.resize(static_cast<std::size_t>(count)); }
    std::span<const Affine> FillMatrices();

    std::vector<Affine> matrices;  ///< Its length is the most that a frame shows.
    std::vector<Ref<ExplosionFX>> fragmentsList;
    Ref<InstanceRenderer> mesh;
};
