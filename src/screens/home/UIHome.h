#pragma once

#include "ui/panels/UIBase.h"

class ScrollPointer;
class UIHomeTab;

/// The home screen, with its tabs.
class UIHome : public Panel<UIHome> {
public:
    Ref<ScrollPointer> scroll;
    std::vector<Ref<UIHomeTab>> tabItems;  ///< In the order of their pages.
};
