#pragma once

#include <string_view>

namespace MyDebug {

/// A tuning value: the remote configuration's if it sent one, else the tuning table's, else -1.
int Hardcode(std::string_view id);

}  // namespace MyDebug
