#pragma once

#include "engine/app/Service.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

/// What all labels share.
class Lettering : public Service {
public:
    /// Labels follow a change when they are next drawn.
    ChineseScript script = ChineseScript::Simplified;

    FontLibrary fonts;
    GlyphAtlas glyphs;

    /// How often a label has shaped its text or laid it out. A still screen adds nothing.
    int workDone = 0;
};
