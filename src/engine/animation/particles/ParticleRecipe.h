#pragma once

#include <vector>

#include "engine/animation/Ramp.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

/// How particles are born, move and look. Lengths are in the emitter's units, and angles in degrees anticlockwise.
struct ParticleRecipe {
    static void Describe(Type<ParticleRecipe>& type);

    std::vector<Sprite> sprites;         ///< Each particle takes one.
    std::vector<Color> colors{Color{}};  ///< And one of these.

    int burst = 0;          ///< Born at once when the emission starts, and at each loop.
    float rate = 0;         ///< Born each second.
    float ratePerUnit = 0;  ///< Born for each unit that the emitter travels.
    int maxParticles = 200;

    Vec2 area{0, 0};       ///< The box around the emitter in which they are born.
    Spread radius{0};      ///< How far along its direction each one starts.
    float direction = 90;  ///< The middle of the fan in which they leave.
    float spread = 360;    ///< The width of that fan.
    Spread speed{0};
    Spread life{1};
    Spread size{1};
    Spread angle{0};
    Spread spin{0};

    float gravity = 0;
    float drag = 0;            ///< The share of its speed that a particle loses, per second.
    Vec2 sway{0, 0};           ///< How far it wanders about its path.
    float flutter = 0;         ///< Turns a second about its own long axis, like a scrap of paper.
    bool facesMotion = false;  ///< Its x axis points where it flies.

    Ramp<float> sizeOverLife{{1}};
    Ramp<float> alphaOverLife{{1}};
    Ramp<Color> colorOverLife{{Color{}}};
};
