#pragma once

#include "ui/panels/UIBase.h"

/// The bar with the player's level, coins and stamina.
class UIPlayer : public Panel<UIPlayer> {};
