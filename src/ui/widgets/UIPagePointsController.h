#pragma once

#include "engine/widgets/Image.h"

/// The dots under a pager.
class UIPagePointsController : public Behaviour {
public:
    static void Describe(Type<UIPagePointsController>& type);

    /// Shows as many dots as there are pages.
    void Init(int pageNum, int currPage);
    void SetCurrPage(int currPage);

private:
    std::vector<Ref<Image>> pagePoints;
    Color selectedColor, unselectedColor;
    Sprite selectedSprite, unselectedSprite;
    int dotsInUse = 0;
};
