#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Curve.h"

/// A sprite under a name of its own; without one, under the sprite's.
struct AtlasData {
    static void Describe(Type<AtlasData>& type);

    std::string name;
    Sprite sprite;
};

/// content/configs/sprites.yaml.
struct AtlasConfig {
    static void Describe(Type<AtlasConfig>& type);
    /// Of two entries with one name the first stays, and an error is logged.
    StringMap<Sprite> ByName() const;

    std::vector<AtlasData> atlases;
};

/// A curve for tweens.
struct CurveData {
    static void Describe(Type<CurveData>& type);

    std::string name;
    Curve curve;
};

/// content/configs/curves.yaml.
struct CurveConfig {
    static void Describe(Type<CurveConfig>& type);
    /// Of two entries with one name the first stays, and an error is logged.
    StringMap<Curve> ByName() const;

    std::vector<CurveData> curves;
};
