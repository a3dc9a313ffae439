/*
 * Keeps particles as plain values in the cloud's own space. Emitting draws a particle's chances
 * once and stores them, and advancing changes age, velocity and position. Sway, flutter and the
 * ramps are worked out from age at drawing, so they never add up in the stored state. A particle
 * holds an index into its recipe's sprites, so one cloud needs the same recipe throughout.
 */
#include "engine/animation/particles/ParticleCloud.h"

#include "engine/render/SpriteDrawing.h"

namespace {

/// In radians a second. The two differ, so that the path never closes.
constexpr Vec2 swayPace{2.3f, 1.7f};

}  // namespace

void ParticleCloud::Emit(const ParticleRecipe& recipe, const Affine& emitter, Random& random) {
    if (Count() >= recipe.maxParticles) return;
    // With direction 90 and spread 360, the heading lies between -90 and 270 degrees.
    const Vec2 heading = Direction(recipe.direction + recipe.spread * random.Range(-0.5f, 0.5f));
    const Vec2 inArea = recipe.area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    // Initialisers in braces run in order, so moving one shifts the random draws and changes what
    // a seed gives. An emitter stretched 2 by 8 has determinant 16, hence scale 4; `abs` allows
    // for mirrored ones.
    particles.push_back({
        .position = emitter * (inArea + heading * recipe.radius.Draw(random)),
        .velocity = emitter.Vector(heading * recipe.speed.Draw(random)),
        .life = recipe.life.Draw(random),
        .size = recipe.size.Draw(random),
        .angle = recipe.angle.Draw(random),
        .spin = recipe.spin.Draw(random),
        .scale = std::sqrt(std::abs(emitter.Determinant())),
        .phase = random.Range(0.0f, 2 * pi),
        .sprite = random.Range(0, static_cast<int>(recipe.sprites.size())),
        .color = random.Pick(recipe.colors),
    });
}

void ParticleCloud::Advance(const ParticleRecipe& recipe, float seconds) {
    // Exponential, so two half steps slow a particle as much as one whole step.
    const float kept = std::exp(-recipe.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= recipe.gravity * particle.scale * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
    }
    // Leaves only ages below `life`, so the ramps are read short of 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleCloud::Draw(const ParticleRecipe& recipe, DrawList& list, const Affine& toWorld,
                         const Paint& paint) const {
    Paint own = paint;
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life;
        own.color = paint.color * particle.color * recipe.colorOverLife.At(share);
        own.color.a *= recipe.alphaOverLife.At(share);
        DrawSprite(list, recipe.sprites[particle.sprite], toWorld * particle.Placement(recipe), own);
    }
}

Affine ParticleCloud::Particle::Placement(const ParticleRecipe& recipe) const {
    const Vec2 wander(std::sin(phase + swayPace.x * age), std::sin(2 * phase + swayPace.y * age));
    // Runs from 1 to -1 and back, `flutter` times a second; below 0 the picture is mirrored.
    const float flip = recipe.flutter > 0 ? std::cos(phase + 2 * pi * recipe.flutter * age) : 1;
    const float turn = angle + spin * age + (recipe.facesMotion ? AngleOf(velocity) : 0);
    return Affine::From(position + recipe.sway * wander * scale, turn,
                        Vec2(1, flip) * (size * scale * recipe.sizeOverLife.At(age / life)));
}
