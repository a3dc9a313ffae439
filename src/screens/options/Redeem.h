#pragma once

#include <string>
#include <string_view>

#include "engine/time/Routine.h"

/// Redeem codes. The first five digits say what one is worth: that many coins, or with the two values that the
/// settings reserve, one of the shop's lasting items.
namespace Redeem {

/// Five digits, then eight letters or digits.
bool IsWellFormed(std::string_view code);
/// Asks the service about a well-formed code, and grants it in whichever scene the reply finds the player.
Routine Query(std::string redeemCode);

}  // namespace Redeem
