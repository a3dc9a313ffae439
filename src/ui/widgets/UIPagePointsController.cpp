/*
 * Switches on a dot for each page and marks the current one by colour and sprite. Init comes
 * first, because SetCurrPage touches only the dots that Init counted.
 */
#include "ui/widgets/UIPagePointsController.h"

#include "engine/render/SpriteLibrary.h"

AUTHORABLE(UIPagePointsController);

void UIPagePointsController::Describe(Type<UIPagePointsController>& type) {
    using C = UIPagePointsController;
    type.Required("pagePoints", &C::pagePoints);
    type.Field("selectedColor", &C::selectedColor).Field("unselectedColor", &C::unselectedColor);
    type.Field("selectedSprite", &C::selectedSprite).Field("unselectedSprite", &C::unselectedSprite);
}

void UIPagePointsController::Init(int pageNum, int currPage) {
    const int dots = static_cast<int>(pagePoints.size());
    // With 5 dots, 3 pages use 3 and 8 pages use all 5. In the second case a currPage of 6 marks
    // none.
    dotsInUse = std::min(pageNum, dots);
    for (int i = 0; i < dots; ++i) pagePoints[i]->Object().SetActive(i < pageNum);
    SetCurrPage(currPage);
}

void UIPagePointsController::SetCurrPage(int currPage) {
    for (int i = 0; i < dotsInUse; ++i) {
        pagePoints[i]->SetColor(i == currPage ? selectedColor : unselectedColor);
        pagePoints[i]->SetSprite(i == currPage ? selectedSprite : unselectedSprite);
    }
}
