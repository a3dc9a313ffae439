#pragma once

#include "ui/panels/UIBase.h"

/// Offers a refill to a player who is out of stamina.
class UIStamina : public Panel<UIStamina> {};
