/*
 * Keeps the declared tags in a function's static, so the list exists at its first use, whatever
 * order the static initialisers run in.
 */
#include "engine/scene/Tags.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string_view>& Declared() {
    static std::vector<std::string_view> names{"", Tags::MainCamera};
    return names;
}

}  // namespace

bool Tags::Declare(std::span<const std::string_view> names) {
    Declared().insert(Declared().end(), names.begin(), names.end());
    return true;
}

bool Tags::IsDeclared(std::string_view name) {
    return std::ranges::count(Declared(), name) > 0;
}
