/*
 * Ties the keys of a recipe in content to the members that hold them.
 */
#include "engine/animation/particles/ParticleRecipe.h"

#include "engine/render/SpriteLibrary.h"

void ParticleRecipe::Describe(Type<ParticleRecipe>& type) {
    // `sprites` alone is registered as required: it starts empty, while the others have a usable
    // default in the struct. A new member needs its line here as well as its default there. The
    // names are what content files write, so renaming one means changing the files that use it.
    type.Required("sprites", &ParticleRecipe::sprites)
        .Field("colors", &ParticleRecipe::colors)
        .Field("burst", &ParticleRecipe::burst)
        .Field("rate", &ParticleRecipe::rate)
        .Field("ratePerUnit", &ParticleRecipe::ratePerUnit)
        .Field("maxParticles", &ParticleRecipe::maxParticles)
        .Field("area", &ParticleRecipe::area)
        .Field("radius", &ParticleRecipe::radius)
        .Field("direction", &ParticleRecipe::direction)
        .Field("spread", &ParticleRecipe::spread)
        .Field("speed", &ParticleRecipe::speed)
        .Field("life", &ParticleRecipe::life)
        .Field("size", &ParticleRecipe::size)
        .Field("angle", &ParticleRecipe::angle)
        .Field("spin", &ParticleRecipe::spin)
        .Field("gravity", &ParticleRecipe::gravity)
        .Field("drag", &ParticleRecipe::drag)
        .Field("sway", &ParticleRecipe::sway)
        .Field("flutter", &ParticleRecipe::flutter)
        .Field("facesMotion", &ParticleRecipe::facesMotion)
        .Field("sizeOverLife", &ParticleRecipe::sizeOverLife)
        .Field("alphaOverLife", &ParticleRecipe::alphaOverLife)
        .Field("colorOverLife", &ParticleRecipe::colorOverLife);
}
