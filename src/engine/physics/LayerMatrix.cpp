/*
 * Reads two layer tables once, at construction, and answers from them whether two fixtures may
 * meet.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Fixtures.h"
#include "engine/scene/Layers.h"

LayerMatrix::LayerMatrix() : blocks(ReadTable("blocks")), senses(ReadTable("senses")) {}

bool LayerMatrix::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const int layer = Fixtures::OwnerOf(*a).Object().Layer();
    const int other = Fixtures::OwnerOf(*b).Object().Layer();
    // A trigger meets what either table lists; two solid fixtures meet only by `blocks`.
    return blocks[layer].Has(other) || ((a->IsSensor() || b->IsSensor()) && senses[layer].Has(other));
}

LayerMatrix::Table LayerMatrix::ReadTable(const char* key) {
    Table table;
    for (const Node& row : TheContent().File("configs/layers.yaml")[key].Entries()) {
        const std::optional<int> layer = Layers::Find(row.Key());
        if (!layer) row.Fail("unknown layer {}", row.Key());
        const auto others = Read<LayerMask>(row);
        table[*layer] = table[*layer] | others;
        // Mirrors each entry, so that a pair written under one layer holds for both and
        // `ShouldCollide` need look from one side only.
        for (int other = 0; other < LayerMask::capacity; ++other)
            if (others.Has(other)) table[other] = table[other] | LayerMask::Of(*layer);
    }
    return table;
}
