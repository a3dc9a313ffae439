#pragma once

class Label;

namespace MyDebug {

/// In English, gives a label its typeface's first fallback: for those that are authored in the Chinese one.
void CheckFonts(Label& textGlyph);

}  // namespace MyDebug
