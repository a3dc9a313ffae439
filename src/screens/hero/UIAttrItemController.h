#pragma once

#include "ui/widgets/TouchButton.h"

/// The row of an ability on the hero screen.
class UIAttrItemController : public Behaviour {
public:
    Ref<TouchButton> upgradeBtn;
};
