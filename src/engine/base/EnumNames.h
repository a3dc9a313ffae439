#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

/// Names are found for the values from 0 up to this limit. An enumeration with larger values raises it:
/// `template <> inline constexpr int enumLimit<EHeroAttr> = 256;`
template <class E>
inline constexpr int enumLimit = 128;

struct Enumerator {
    int value;
    std::string_view name;
};

namespace detail {

/// The compiler spells the values out in the signature, by name where they have one.
template <auto... values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> EnumeratorsIn(std::string_view signature);

}  // namespace detail

/// The named values of an `enum class`, in rising order.
template <class E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> all = []<int... values>(std::integer_sequence<int, values...>) {
        return detail::EnumeratorsIn(detail::Signature<static_cast<E>(values)...>());
    }
    (std::make_integer_sequence<int, enumLimit<E>>());
    return all;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    for (const Enumerator& each : Enumerators<E>())
        if (each.value == static_cast<int>(value)) return each.name;
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& each : Enumerators<E>())
        if (each.name == name) return static_cast<E>(each.value);
    return std::nullopt;
}
