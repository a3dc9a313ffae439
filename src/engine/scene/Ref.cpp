/*
 * Throws the error that names the type an empty reference stood for.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

void Referable::ThrowEmpty(const std::type_info& type) {
    throw std::runtime_error("empty reference to " + TypeName(type));
}
