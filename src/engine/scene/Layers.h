#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/LayerMask.h"

/// The layers that objects lie on: the list `layers` of content/configs/layers.yaml. Objects start on the first.
namespace Layers {

std::span<const std::string> Names();
std::optional<int> Find(std::string_view name);

/// These two throw on an unknown name.
int Named(std::string_view name);
LayerMask Mask(std::initializer_list<std::string_view> names);

}  // namespace Layers
