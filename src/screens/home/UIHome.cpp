/*
 * Runs the home screen's showing and hiding, and its exits to other menus. OnShow brings up the
 * player bar and refreshes the pages, the selected hero, the shop and the missions; OnHide undoes
 * the bar and the buttons and remembers the page. Most exits hide this screen before they show the
 * next, while the chest opens over it. SetAlpha refreshes the heroes once the screen is fully
 * visible again.
 */
#include "screens/home/UIHome.h"

#include "core/rules/Chests.h"
#include "core/rules/Heroes.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/text/Format.h"
#include "missions/model/MissionManager.h"
#include "run/flow/GameManager.h"
#include "screens/hero/UIHero.h"
#include "screens/home/UIHomeHeroInfo.h"
#include "screens/home/UIHomeShop.h"
#include "screens/home/UIHomeTab.h"
#include "screens/levels/UIEntry.h"
#include "screens/missions/UIHomeDailyMission.h"
#include "screens/missions/UIMission.h"
#include "screens/options/UIOption.h"
#include "screens/player/UIPlayer.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScrollPointer.h"
#include "ui/widgets/TouchButton.h"
#include "ui/widgets/UINewMark.h"

AUTHORABLE(UIHome);

namespace {

void ShowHeroScreen(EHeroPage page) {
    // The page has to be set before Show, because the hero screen reads it when it opens.
    UIHero::Instance()->currTab = page;
    UIHero::Instance()->Show();
}

}  // namespace

void UIHome::Describe(Type<UIHome>& type) {
    using H = UIHome;
    type.Base<UIBase>().Required("scroll", &H::scroll).Required("tabPages", &H::tabPages);
    type.Required("tabItems", &H::tabItems).Required("tabMasks", &H::tabMasks).Field("buttons", &H::buttons);
    type.Required("coinNumText", &H::coinNumText).Required("heroInfo", &H::heroInfo).Required("shop", &H::shop);
    type.Required("dailyMission", &H::dailyMission).Required("selectRoot", &H::selectRoot);
    type.Required("costumeNewMark", &H::costumeNewMark).Required("abilityNewMark", &H::abilityNewMark);
    type.Required("chestNewMark", &H::chestNewMark);

    type.Operation("OnTab", &H::OnTab).Operation("OnSwitch", &H::OnSwitch).Operation("OnTapUnlock", &H::OnTapUnlock);
    type.Operation("OnTapStart", &H::OnTapStart).Operation("OnTapHero", &H::OnTapHero);
    type.Operation("OnTapAbility", &H::OnTapAbility).Operation("OnTapLevel", &H::OnTapLevel);
    type.Operation("OnOption", &H::OnOption).Operation("OnChest", &H::OnChest);
}

void UIHome::OnShow() {
    UIPlayer::Instance()->Show();
    OnSwitch();
    UpdateCoins();
    MyDebug::ShowButtons(buttons);
    LayOutPages();
    // This is the page that OnHide stored when the screen was last left.
    PulsePage(scroll->initIndex);
    SelectCurrentHero();
    // The heroes' entrance and the guide check run only while the show counter is still 0.
    if (showCounter == 0) {
        RaiseSelectItems();
        UIManager::Instance().CheckGuide();
    }
    shop->UpdateView();
    dailyMission->UpdateView();
}

void UIHome::OnHide(Sequence /*sequence*/) {
    MyDebug::HideButtons(buttons);
    // Stored while the scroll still stands on the page being left, so that the next show returns
    // to it.
    scroll->initIndex = CurrPage();
    UIPlayer::Instance()->Hide();
}

void UIHome::OnFrame() {
    // Checked on every frame, so the mark appears as soon as a chest can be opened while the
    // player waits here.
    chestNewMark->SetActive(MyDebug::CanOpenChest());
}

void UIHome::SetAlpha(float value) {
    UIBase::SetAlpha(value);
    // The steps of a fade are below 1 and refresh nothing; only reaching exactly 1 replays the
    // card's entrance.
    if (value == 1) UpdateSelector(true);
}

void UIHome::UpdateCoins() {
    coinNumText->SetText(FormatNumber(RuntimeData::Instance().coin.Get(), "n0"));
}

void UIHome::OnTapStart() {
    // With a locked hero the screen stays open, and the card points to the price instead.
    if (!MyDebug::IsCharacterUnlocked(SelectedHero())) return heroInfo->RefuseStart();
    Hide();
    MissionManager::Instance().CheckEndlessMissions();
    UIEntry::Instance()->Show();
}

void UIHome::OnTapHero() {
    Hide();
    ShowHeroScreen(EHeroPage::Costumes);
}

void UIHome::OnTapAbility() {
    Hide();
    ShowHeroScreen(EHeroPage::Abilities);
}

void UIHome::OnTapLevel() {
    // The mission screen shows the chosen level, and at home that is the one to play next.
    const int levels = static_cast<int>(Res::Instance().levelConfigs->size());
    // Levels count from 1 and the index from 0. The cap matters once the last level is beaten:
    // with 30 levels, a current level of 31 gives index 29, just as 30 does.
    GameManager::Instance().levelIndex = std::min(MyDebug::GetCurrentLevel(), levels) - 1;
    Hide();
    UIMission::Instance()->Show();
}

void UIHome::OnOption() {
    Hide();
    UIOption::Instance()->Show();
}

void UIHome::OnChest() {
    // No reward is passed, and the home screen is not hidden first.
    UIRewardItemBase::Show(ERewardType::None, 0);
}
