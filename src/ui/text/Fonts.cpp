/*
 * Copies the label's whole style and replaces only the typeface, so the rest of the style
 * survives; a typeface without fallbacks leaves the label untouched.
 */
#include "ui/text/Fonts.h"

#include "core/state/RuntimeData.h"
#include "core/text/Translations.h"
#include "engine/text/FontLibrary.h"
#include "engine/widgets/Label.h"

void MyDebug::CheckFonts(Label& textGlyph) {
    TextStyle style = textGlyph.Style();
    const auto fallbacks = FallbackFonts(style.typeface);
    if (RuntimeData::Instance().lang != LanguageIndex::english || fallbacks.empty()) return;
    style.typeface = fallbacks.front();
    textGlyph.SetStyle(std::move(style));
}
