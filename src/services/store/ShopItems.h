#pragma once

#include <array>
#include <string>
#include <string_view>

/// What the shop sells, by configuration name.
namespace ShopItems {

inline constexpr std::string_view freeSave = "freesave";
inline constexpr std::string_view stamina = "stamina";
inline constexpr std::array<std::string_view, 5> all{"coinpkg1", "coinpkg2", "coinpkg3", freeSave, stamina};

bool IsCoinPack(std::string_view item);
/// 0 for what is not a coin pack.
int CoinsIn(std::string_view item);
std::string DisplayName(std::string_view item);
/// Whether it is one of the two that are bought once, and has been.
bool IsOwned(std::string_view item);

/// Saves one of `all` as bought. It shows nothing.
void Grant(std::string_view item);

}  // namespace ShopItems
