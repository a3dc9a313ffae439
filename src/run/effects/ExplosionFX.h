#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

class Debris;

/// A pooled burst of fragments that fly apart when it is spawned.
class ExplosionFX : public Behaviour {
public:
    static void Describe(Type<ExplosionFX>& type);

    std::vector<Ref<Debris>> rbs;

private:
    void OnCreate() override;
    void OnSpawned() override;
    void OnDespawned() override;
    void Scatter();

    std::vector<Ref<Renderer>> fallbackRds;  ///< For a device on which the manager cannot draw.
    Vec3 pos{0, 0, 0};                       ///< From the burst to the centre of the blast.
    float force = 0;
    float radius = 0;
    float up = 0;  ///< The most that the blast is turned upwards.
    float minScale = 0.3f;
    bool needFragmentManager = false;  ///< Drawn in the chapter's material, with the sound of breaking.
    std::vector<Vec2> rbPos;           ///< Where each fragment starts, from the burst.
};
