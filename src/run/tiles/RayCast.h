#pragma once

#include "engine/physics/Physics.h"

namespace MyDebug {

/// What every ground, wall and ceiling probe goes through.
using Physics::RayCast;

}  // namespace MyDebug
