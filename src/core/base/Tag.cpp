/*
 * Hands the tag list to the engine during static initialisation, through a constant's initialiser.
 */
#include "core/base/Tag.h"

#include "engine/scene/Tags.h"

[[maybe_unused]] static const bool declared = Tags::Declare(Tag::all);
