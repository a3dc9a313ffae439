#include "core/rules/Constants.h"
#include "core/rules/Guides.h"
#include "core/state/RuntimeData.h"
#include "missions/tutorial/UITutorial.h"
#include "run/flow/GameManager.h"
#include "screens/hero/UIHero.h"
#include "screens/home/UIHome.h"
#include "screens/options/UIOption.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScrollPointer.h"

namespace {

constexpr float tabSwitchDelay = 0.6f;

std::optional<int> DueGuide() {
    for (const int guide : {MyDebug::guideCostumeIndex, MyDebug::guideAbilityIndex}) {
        if (MyDebug::IsGuide(guide)) return guide;
    }
    return std::nullopt;
}

}  // namespace

void UIManager::ShowHomeScene() {
    GameManager& game = GameManager::Instance();
    if (std::exchange(game.HomeOptionsFirst, false)) {
        UIHome::Instance()->scroll->initIndex = game.HomeInitTab;
        return UIOption::Instance()->Show();
    }
    if (game.HomeAbilityFirst) {
        UIHero::Instance()->currTab = EHeroPage::Abilities;
        return UIHero::Instance()->Show();
    }

    UIHome::Instance()->Show();
    const Ref<ScrollPointer> pager = UIHome::Instance()->scroll;
    // A guide points at the buttons of the page that it started on.
    const bool isGuiding = tutorial && tutorial->Object().IsActive();
    if (isGuiding || pager->initIndex == game.HomeInitTab) return;
    mask->Object().SetActive(true);
    NewSequence()
        .Unscaled()
        .InsertCallback(tabSwitchDelay, [pager] { pager->SwitchTo(GameManager::Instance().HomeInitTab); })
        .InsertCallback(tabSwitchDelay + pager->switchTime, [this] { mask->Object().SetActive(false); });
}

void UIManager::CheckGuide() {
    const std::optional<int> guide = DueGuide();
    if (!guide) return;
    currGuideIndex = *guide;
    if (!tutorial) return;
    tutorial->Show();
    auto& finished = RuntimeData::Instance().guideFinishedList;
    finished->push_back(*guide);
    finished.Save();
}
