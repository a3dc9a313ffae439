/*
 * Draws one tab by comparing its sibling index with the home screen's current and previous pages.
 * UpdateView sets the look first, then animates the tab only if it has just gained or lost the
 * page. The scroll must therefore have taken its new index before the tabs are updated.
 */
#include "screens/home/UIHomeTab.h"

#include "engine/widgets/WidgetTweens.h"
#include "screens/home/UIHome.h"
#include "ui/motion/Pop.h"

AUTHORABLE(UIHomeTab);

namespace {

constexpr float activeHeight = 71;
constexpr float inactiveHeight = 53;
constexpr float fadeTime = 0.1f;

}  // namespace

void UIHomeTab::Describe(Type<UIHomeTab>& type) {
    using T = UIHomeTab;
    type.Required("tabBG", &T::tabBG).Required("tabIcon", &T::tabIcon).Required("tabNameText", &T::tabNameText);
    type.Required("tabLeft", &T::tabLeft).Required("tabRight", &T::tabRight);
    type.Field("activeColor", &T::activeColor).Field("inactiveColor", &T::inactiveColor);
    type.Field("tabInnerText", &T::tabInnerText).Field("tabInnerImage", &T::tabInnerImage);
    type.Field("activeTextColor", &T::activeTextColor).Field("inactiveTextColor", &T::inactiveTextColor);
    type.Field("activeImageColor", &T::activeImageColor).Field("inactiveImageColor", &T::inactiveImageColor);
}

void UIHomeTab::UpdateView() {
    const UIHome& home = *UIHome::Instance();
    const bool isActive = Object().SiblingIndex() == home.CurrPage();
    // Going from page 1 to page 3, tab 3 enters, tab 1 leaves and the others are only redrawn. If
    // both pages are the same, nothing is animated.
    const bool wasActive = Object().SiblingIndex() == home.PrevPage();
    ShowLook(isActive);
    if (isActive && !wasActive) Enter();
    if (wasActive && !isActive) Leave();
}

void UIHomeTab::ShowLook(bool isActive) {
    const std::string_view state = isActive ? "active" : "inactive";
    tabBG->SetSprite(Res::Instance().GetSprite(fmt::format("hometab_{}", state)));
    tabBG->Rectangle().SetHeight(isActive ? activeHeight : inactiveHeight);
    tabBG->SetColor(isActive ? activeColor : inactiveColor);
    tabIcon->SetSprite(Res::Instance().GetSprite(fmt::format("tab{}_{}", Object().SiblingIndex(), state)));
    tabIcon->Rectangle().SetAnchoredPosition({0, isActive ? 2 : 0});
    // Both inner parts are optional, being registered with Field and not Required.
    if (tabInnerText) tabInnerText->SetColor(isActive ? activeTextColor : inactiveTextColor);
    if (tabInnerImage) tabInnerImage->SetColor(isActive ? activeImageColor : inactiveImageColor);
    if (isActive) return;
    // The pop is stopped before the scale is reset, or it would go on changing the scale of an
    // inactive icon.
    iconPop.Kill();
    tabIcon->Object().SetLocalScale(1);
}

void UIHomeTab::Enter() {
    // Ends an earlier pop, so that two tweens do not drive the same scale.
    iconPop.Kill();
    tabIcon->Object().SetLocalScale(0.9f);
    iconPop = Scale(tabIcon, 1.1f, 0.2f).Ease(NamedCurve("outback2"));
    for (Graphic* trimming : Trimmings()) {
        trimming->SetColor(Color::white.WithAlpha(0));
        Fade(*trimming, 1, fadeTime);
    }
}

void UIHomeTab::Leave() {
    // The icon needs nothing here, as ShowLook has already stopped its pop and restored its scale.
    for (Graphic* trimming : Trimmings()) Fade(*trimming, 0, fadeTime);
}
