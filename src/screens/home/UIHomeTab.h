#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// A tab of the home screen.
class UIHomeTab : public Behaviour {
public:
    // On the daily missions' tab: the day of the month, and the tick that replaces it.
    Ref<Label> tabInnerText;
    Ref<Image> tabInnerImage;
};
