#pragma once

#include "ui/panels/UIBase.h"

class ScrollPointer;

/// The home screen, with its tabs.
class UIHome : public Panel<UIHome> {
public:
    Ref<ScrollPointer> scroll;
};
