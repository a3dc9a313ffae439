#pragma once

#include <vector>

#include "engine/animation/particles/ParticleRecipe.h"
#include "engine/base/Affine.h"
#include "engine/render/Paint.h"

class DrawList;

/// The living particles of one emitter, in a space of the owner's choice.
class ParticleCloud {
public:
    /// Adds a particle of an emitter that lies at `emitter`, unless the cloud is full.
    void Emit(const ParticleRecipe& recipe, const Affine& emitter, Random& random);
    void Advance(const ParticleRecipe& recipe, float seconds);
    void Draw(const ParticleRecipe& recipe, DrawList& list, const Affine& toWorld, const Paint& paint) const;

    void Clear() { particles.clear(); }
    int Count() const { return static_cast<int>(particles.size()); }

private:
    struct Particle {
        Vec2 position, velocity;
        float life, size, angle, spin;
        float scale;  ///< The emitter's, at birth.
        float phase;  ///< In radians: keeps it from swaying and fluttering in step with the others.
        int sprite;
        Color color;
        float age = 0;

        Affine Placement(const ParticleRecipe& recipe) const;
    };

    std::vector<Particle> particles;
};
