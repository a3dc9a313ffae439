#pragma once

#include "engine/content/Node.h"

/// A map's value, made empty if it is not there.
Node& Section(Node& map, std::string_view key);

/// Sets a map's value. A map is merged key by key into the one that is there; anything else replaces it.
void Merge(Node& map, const std::string& key, const Node& value);
