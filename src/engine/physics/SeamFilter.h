#pragma once

#include <box2d/b2_world_callbacks.h>

/// A round shape rests a little way into the skin that Box2D puts around a box, so it would trip over the corner of
/// the next box in a row. This lets it through the skin of a corner, though not through the corner itself.
class SeamFilter : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
};
