/*
 * Switches between the hero screen's tabs. Both OnTab overloads store the index in `currTabIndex`
 * and turn on the matching page, then OnSwitchTab restyles the tabs and unfolds the list that came
 * into view. StyleTab compares each tab with `currTabIndex`, so the index must be set first.
 */
#include <algorithm>

#include "core/base/Lookup.h"
#include "engine/widgets/WidgetTweens.h"
#include "screens/costumes/UIAvatarItemController.h"
#include "screens/hero/UIAttrItemController.h"
#include "screens/hero/UIHero.h"
#include "ui/motion/Pop.h"
#include "ui/widgets/Highlights.h"

namespace {

constexpr float activeIconLift = 4;

/// Springs each of a list's entries open from a line.
void Unfold(const auto& entries, Vec2 foldedScale) {
    for (const auto& entry : entries) {
        // Each entry is flattened before its tween starts, so switching again replays the motion
        // from the beginning.
        entry->Object().SetLocalScale(foldedScale);
        Scale(entry, 1, 0.15f).Ease(Ease::OutBack);
    }
}

}  // namespace

void UIHero::OnTab(int index) {
    currTabIndex = index;
    for (int i = 0; i < std::ssize(tabPages); ++i) tabPages[i]->SetActive(i == index);
    OnSwitchTab();
}

void UIHero::OnTab(Ref<Image> tab) {
    // The tab must be one of `tabs`; its position there is also the index of its page.
    OnTab(static_cast<int>(std::ranges::find(tabs, tab) - tabs.begin()));
}

void UIHero::OnSwitchTab() {
    for (int i = 0; i < std::ssize(tabs); ++i) StyleTab(i);
    if (const Ref<Image>* mask = Entry(tabMasks, currTabIndex, "tabMasks of " + Object().name))
        MyDebug::HighlightMasks({mask, 1}, 0, 0.3f, 1.1f, "", false);

    // What a tab shows is read from its object's name, not from its index.
    const bool showsAbilities = Contains(tabs[currTabIndex]->Object().name, "Ability");
    abilityCountText->Object().SetActive(showsAbilities);
    costumeCountText->Object().SetActive(!showsAbilities);
    // Costumes open sideways from no width, abilities downwards from no height.
    if (!showsAbilities) return Unfold(costumeItems, {0, 1});
    CloseCostumeInfo();
    Unfold(attrItems, {1, 0});
}

void UIHero::StyleTab(int index) {
    const bool isActive = index == currTabIndex;
    tabs[index]->SetColor(isActive ? tabActiveColor : tabInactiveColor);
    Image& icon = *tabIcons[index];
    // An icon object named "bag" would use the sprite "bag_active" or "bag_inactive".
    icon.SetSprite(Res::Instance().GetSprite(icon.Object().name + (isActive ? "_active" : "_inactive")));
    icon.SetColor(isActive ? Color::white : tabActiveColor);
    icon.Rectangle().SetAnchoredPosition({0, isActive ? activeIconLift : 0});
    // Only the chosen tab's title is animated.
    if (!isActive) return;

    Label& title = *pageTitles[index];
    KillTweens(title.Object());  // A blink that began on another's white would stay white.
    title.Object().SetLocalScale(0.5f);
    title.SetColor(defaultTitleColor);
    Scale(title, 1, 0.2f).Ease(NamedCurve("outback2"));
    // The tint runs to white and back, so the title ends in its default colour.
    Tint(title, Color::white, 0.1f).Yoyo(2);
}
