#pragma once

#include <string>
#include <string_view>

/// The China build's orders. One is pending from the moment it is opened until the order service has judged it.
/// Its id is "user_item_date_number".
namespace Orders {

/// What the order service says of one.
enum class Verdict { Unknown, Paid, Invalid, Claimed };

/// Saves a new pending order, safe against a power cut, and gives its id; empty when the save cannot take it.
std::string Open(std::string_view item);
bool IsPending(const std::string& order);
/// Takes a pending order off the list, and files it as claimed or invalid. False when the save cannot take it: the
/// order is still pending then.
bool File(const std::string& order, Verdict verdict);

/// Whether its fields can be told apart at all.
bool IsWellFormed(std::string_view order);
/// Which of the shop's items it is for; empty when that cannot be told.
std::string_view ItemOf(std::string_view order);
Verdict ReadVerdict(std::string_view reply);

}  // namespace Orders
