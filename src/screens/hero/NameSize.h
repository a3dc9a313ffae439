#pragma once

#include "core/state/RuntimeData.h"
#include "core/text/Translations.h"

/// The font size of an ability's or a set's name. Chinese fills its square, so it is set a point smaller.
inline float NameSize(float authoredSize) {
    return RuntimeData::Instance().lang == LanguageIndex::english ? authoredSize : authoredSize - 1;
}
