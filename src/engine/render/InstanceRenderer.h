#pragma once

#include "engine/render/Renderer.h"

/// Shows many copies of its material's sprite, without an object for each, in a single draw call.
class InstanceRenderer : public Renderer {
public:
    static void Describe(Type<InstanceRenderer>& type) { type.Base<Renderer>(); }

    /// The copies are quads of the draw list, which every device can draw.
    static constexpr bool isSupported = true;

    /// One copy at each place in the world, for this frame only.
    void Show(const Material& look, std::span<const Affine> places);
    /// The places of this frame.
    std::span<const Affine> Shown() const;

    void Draw(DrawList& list) override;

private:
    std::vector<Affine> instances;
    int frame = 0;
};
