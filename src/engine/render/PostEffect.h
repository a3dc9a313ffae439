#pragma once

#include "engine/content/Type.h"

/// While it is enabled, the picture of the camera on its object is bent by a shockwave: a ring that spreads.
class PostEffect : public Component {
public:
    static void Describe(Type<PostEffect>& type) { type.Base<Component>(); }

    struct Inputs {
        float time = 0;           ///< "_time": the ring starts at 0, and has spread and faded away at 1.
        Vec2 center{0.5f, 0.5f};  ///< "_Center": a viewport point.
    };
    Inputs effect;
};
