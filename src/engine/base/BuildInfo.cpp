/*
 * Returns strings from macros; SOURCE_DIR must be a literal, because "/content" is joined to it.
 */
#include "engine/base/BuildInfo.h"

std::string BuildInfo::Version() {
    return VERSION;
}

std::string BuildInfo::SourceFolder() {
    return SOURCE_DIR;
}

std::string BuildInfo::ContentFolder() {
    return SOURCE_DIR "/content";
}

std::string BuildInfo::BakedFolder() {
    return BAKED_DIR;
}
