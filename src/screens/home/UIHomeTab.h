#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// A tab of the home screen. Its place among its siblings is its page.
class UIHomeTab : public Behaviour {
public:
    static void Describe(Type<UIHomeTab>& type);

    void UpdateView();

    // On the daily missions' tab: the day of the month, and the tick that replaces it.
    Ref<Label> tabInnerText;
    Ref<Image> tabInnerImage;

private:
    void ShowLook(bool isActive);
    void Enter();
    void Leave();
    /// What only the active tab shows.
    std::array<Graphic*, 3> Trimmings() const { return {&*tabNameText, &*tabLeft, &*tabRight}; }

    Ref<Image> tabBG, tabIcon, tabLeft, tabRight;
    Ref<Label> tabNameText;
    Color activeColor, inactiveColor;
    Color activeTextColor, inactiveTextColor;
    Color activeImageColor, inactiveImageColor;
    Tween iconPop;
};
