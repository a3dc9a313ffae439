#pragma once

#include "engine/base/LayerMask.h"
#include "engine/widgets/Graphic.h"

/// Draws the world's sprites of some layers among a screen canvas's graphics, where the main camera would show them:
/// for things that the controls must not cover, but a panel must. Its rectangle has to fill the screen.
class WorldOverlay : public Graphic {
public:
    static void Describe(Type<WorldOverlay>& type);

    void Draw(const Brush& brush) override;

private:
    LayerMask layers;
};
