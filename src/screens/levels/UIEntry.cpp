/*
 * Opens and closes the level select, and starts runs from it. OnShow changes things shared with
 * other screens, namely the music volume, the home strip's alpha and the player bar, and OnHide
 * puts them back. Numbered levels and the endless one both leave through EnterLevel, which takes
 * the payment and hands over to the loader. currBackground is set while a chapter is on show and
 * emptied on hiding, which also tells OnFrame to stop.
 */
#include "screens/levels/UIEntry.h"

#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/render/PostEffect.h"
#include "run/background/BackgroundController.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "screens/home/Cues.h"
#include "screens/home/UIHome.h"
#include "screens/home/UIHomeScroll.h"
#include "screens/loading/RunPrice.h"
#include "screens/player/UIPlayer.h"
#include "services/social/SocialManager.h"
#include "ui/panels/UILoading.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScrollPointer.h"
#include "ui/widgets/TouchButton.h"
#include "ui/widgets/UIPagePointsController.h"

AUTHORABLE(UIEntry);

namespace {

constexpr Color endlessStarColor{0.94f, 0.45f, 0.92f, 1};

int EndlessThreshold() {
    return Res::Instance().endlessConfig->starThreshold;
}

bool IsEndlessOpen() {
    // Reaching the threshold is enough: if it is 60, then 60 stars open the endless level and 59
    // do not.
    return MyDebug::GetStarNum() >= EndlessThreshold();
}

// Stamina and the level and coin displays exclude each other: true leaves only stamina, false
// brings the other two back and hides it.
void ShowOnlyStamina(bool onlyStamina) {
    UIPlayer& bar = *UIPlayer::Instance();
    bar.levelRoot->SetActive(!onlyStamina);
    bar.coinRoot->SetActive(!onlyStamina);
    bar.staminaRoot->SetActive(onlyStamina);
}

}  // namespace

void UIEntry::Describe(Type<UIEntry>& type) {
    using E = UIEntry;
    type.Base<UIBase>().Required("chapterTitle", &E::chapterTitle).Required("starNum", &E::starNum);
    type.Required("totalStarNum", &E::totalStarNum).Required("totalStarNum2", &E::totalStarNum2);
    type.Required("scroll", &E::scroll).Required("backgrounds", &E::backgrounds).Required("pagepoints", &E::pagepoints);
    type.Required("rankBtn", &E::rankBtn).Required("endlessBtn", &E::endlessBtn);
    type.Required("endlessText", &E::endlessText).Required("endlessTextEnabledMat", &E::endlessTextEnabledMat);
    type.Required("endlessTextDisabledMat", &E::endlessTextDisabledMat);
    type.Required("unlockRoot", &E::unlockRoot).Required("unlockCond", &E::unlockCond);
    type.Required("endlessStarRoot", &E::endlessStarRoot).Required("endlessStars", &E::endlessStars);
    type.Operation("OnLeft", &E::OnLeft).Operation("OnRight", &E::OnRight);
    type.Operation("OnEndless", &E::OnEndless).Operation("OnTapRank", &E::OnTapRank);
}

void UIEntry::OnShow() {
    GameManager::Instance().LowerBGMVolume(0.5f);
    // The strip is made transparent, not hidden, so OnHide has only to restore its alpha.
    UIHomeScroll::Instance()->SetAlpha(0);
    MyDebug::CheckStarNum();
    UIPlayer::Instance()->Show();
    ShowOnlyStamina(true);
    totalStarNum->SetText(std::to_string(MyDebug::GetStarNum()));
    totalStarNum2->SetText(std::to_string(MyDebug::GetEndlessStarNum()));

    // Comes before ShowChapter, which sets the current page on these points.
    pagepoints->Init(MyDebug::GetChapterNum(), MyDebug::GetCurrentChapter());
    // Must precede PlaceHero, which uses entryNum and stands the hero on one of the items made
    // here.
    BuildEntries();
    ShowChapter(MyDebug::GetCurrentChapter());
    PlaceHero();
    if (MyDebug::IsAndroidChina()) rankBtn->Object().SetActive(false);
    ShowEndlessEntry();
}

void UIEntry::OnHide(Sequence /*sequence*/) {
    ShowOnlyStamina(false);
    UIHome::Instance()->Show();
    // The camera may have no bloom effect, in which case there is nothing to turn off.
    if (const Ref<PostEffect>& bloom = SimpleCameraController::Instance().bloom) bloom->SetEnabled(false);
    // The reference is emptied before Hide is called, so OnFrame can no longer change chapters
    // while the panel leaves.
    std::exchange(currBackground, nullptr)->Hide();
    GameManager::Instance().ResetBGMVolume();
    UIHomeScroll::Instance()->SetAlpha(1);
}

void UIEntry::ShowEndlessEntry() {
    const bool isOpen = IsEndlessOpen();
    unlockRoot->Object().SetActive(!isOpen);
    unlockCond->SetText(MyDebug::Text("levelunlockcond", std::to_string(EndlessThreshold())));
    endlessBtn->SetEnabled(isOpen);
    endlessText->SetStyle(isOpen ? endlessTextEnabledMat : endlessTextDisabledMat);
    endlessStarRoot->SetActive(isOpen);

    const int won = MyDebug::GetLevelData(MyDebug::endlessLevelNumber).star;
    for (int i = 0; i < std::ssize(endlessStars); ++i) {
        // With 2 stars won out of 3, images 0 and 1 get the active sprite and the tint, and image
        // 2 stays white.
        endlessStars[i]->SetSprite(Res::Instance().GetSprite(i < won ? "levelstar_active2" : "levelstar_inactive"));
        endlessStars[i]->SetColor(i < won ? endlessStarColor : Color::white);
    }
}

void UIEntry::OnEndless() {
    if (IsEndlessOpen()) return EnterLevel(MyDebug::endlessLevelIndex);
    // Finishes a hint that is still running, so quick taps do not run two on the same label.
    refusal.Complete();
    refusal = PointOutCondition(*unlockCond);
}

void UIEntry::EnterLevel(int levelIndex) {
    UILoading& loader = *UIManager::Instance().loading;
    // IsLeaving is tested before paying, so a second tap during the departure costs nothing. A
    // refused payment leaves the level and the loader untouched.
    if (loader.IsLeaving() || !MyDebug::PayForRun(levelIndex == MyDebug::endlessLevelIndex)) return;
    GameManager::Instance().levelIndex = levelIndex;
    loader.SetSceneIndex(MyDebug::NormalSceneIndex);
    // Comes last, once both the level and the scene to load are set.
    loader.Object().SetActive(true);
}

void UIEntry::OnTapRank() {
    SocialManager::ShowLeaderboardUI();
}
