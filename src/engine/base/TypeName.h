#pragma once

#include <string>
#include <typeinfo>

/// The type's name as it is written in code.
std::string TypeName(const std::type_info& type);
