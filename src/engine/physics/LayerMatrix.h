/*
 * Serves as Box2D's contact filter, with two symmetric tables that are filled in the constructor
 * and only read after that.
 */
#pragma once

#include <array>

#include <box2d/b2_world_callbacks.h>

#include "engine/base/LayerMask.h"

/// Who meets whom: `blocks` and `senses` of content/configs/layers.yaml.
class LayerMatrix : public b2ContactFilter {
public:
    LayerMatrix();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    using Table = std::array<LayerMask, LayerMask::capacity>;
    static Table ReadTable(const char* key);

    Table blocks;
    Table senses;
};
