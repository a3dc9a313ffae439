#pragma once

#include "ui/panels/UIBase.h"

/// What is on the screen during a run.
class UIPlay : public Panel<UIPlay> {
public:
    /// Shows the control buttons in full again.
    void ResetButtonGroup();
};
