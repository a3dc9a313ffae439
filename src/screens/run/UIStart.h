#pragma once

#include "ui/panels/UIBase.h"

/// Shows the missions before a run, which a tap starts.
class UIStart : public Panel<UIStart> {
public:
    void OnTap();
};
