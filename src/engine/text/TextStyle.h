#pragma once

#include "engine/content/Reader.h"
#include "engine/text/FontLibrary.h"

/// How lettering looks. Content names one of content/text_styles.yaml. Lengths other than `size` are in ems.
struct TextStyle {
    Typeface typeface = Typeface::Rounded;
    float size = 16;
    Color color;
    Color ink{0.227f, 0.11f, 0.196f, 1};  ///< Of the outline and the shadow.
    float weight = 0;                     ///< How far the letters' edges move outwards.
    float outline = 0;                    ///< How far the outline reaches beyond the unweighted letters.
    float shadow = 0;                     ///< How far the shadow drops.
    float tracking = 0;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// By name, or as a map of its fields that may start `like` a named one.
DECLARE_READER(TextStyle);
