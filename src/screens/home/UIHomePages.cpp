/*
 * Moves the home screen between its pages and fits them to the screen's width. A tab's place among
 * its siblings is its page number, and the scroll holds the current and previous index. OnTab only
 * asks the scroll to move; OnSwitch then redraws the tabs and pulses the page reached.
 */
#include "core/base/Lookup.h"
#include "engine/widgets/Layout.h"
#include "screens/home/Cues.h"
#include "screens/home/UIHome.h"
#include "screens/home/UIHomeTab.h"
#include "ui/widgets/ScrollPointer.h"

namespace {

constexpr float pageGap = 86;

}  // namespace

int UIHome::NearestPage(int index) const {
    // With 5 pages, -1 gives 0 and 5 gives 4. There must be at least one page, or the bounds would
    // be reversed.
    return std::clamp(index, 0, static_cast<int>(tabPages.size()) - 1);
}

int UIHome::CurrPage() const {
    return NearestPage(scroll->CurrIndex());
}

int UIHome::PrevPage() const {
    return NearestPage(scroll->PrevIndex());
}

void UIHome::OnTab(Ref<Image> tab) {
    scroll->SwitchTo(tab->Object().SiblingIndex());
}

void UIHome::OnSwitch() {
    for (const Ref<UIHomeTab>& tab : tabItems) tab->UpdateView();
    PulsePage(CurrPage());
}

void UIHome::PulsePage(int page) {
    if (const Ref<Image>* mask = Entry(tabMasks, page, "tabMasks of " + Object().name)) PulseMasks({mask, 1});
}

void UIHome::LayOutPages() {
    SceneObject& content = scroll->scrollView->Content().Object();
    const std::span slots = content.Children();
    for (std::size_t i = 0; i < std::min(tabPages.size(), slots.size()); ++i) {
        slots[i]->Need<RectTransform>().SetWidth(Rectangle().Width());
        tabPages[i]->Object().SetParent(slots[i], SceneObject::Keep::Local);
        tabPages[i]->SetAnchoredPosition({0, 0});
    }
    const Margins& padding = content.Need<RowLayout>().padding;
    // Measured after the slots are resized: a page 1000 wide with equal paddings gives an interval
    // of 1086.
    scroll->contentInterval = tabPages.front()->Width() - padding.left + padding.right + pageGap;
    scroll->Init(true);
}

// Each page is as wide as the screen, so that its neighbours stay out of sight.
void UIHome::OnResized() {
    if (showCounter == 0 || !IsLive()) return;
    // Kept before the new layout, whose Init would otherwise work from an older start page.
    scroll->initIndex = CurrPage();
    After(0, &UIHome::LayOutPages);
}
