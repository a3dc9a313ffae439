/*
 * Fills a card from the saved level and its table row, and plays a level-up effect on it. `Show`
 * chooses between two groups: one for the highest level, and one whose progress and reward come
 * from the current row. The effect leaves the card tinted and shrunken; `Show` restores the size
 * and `Hide` the colour, so it takes both to bring the card back.
 */
#include "screens/xp/UILevelUpController.h"

#include "core/rules/Economy.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/text/Format.h"
#include "engine/tween/Shake.h"
#include "screens/rewards/UIRewardController.h"
#include "sound/SoundManager.h"

AUTHORABLE(UILevelUpController);

namespace {

const ResLevel* CurrentLevelRow() {
    return Res::Instance().resLevelData->Get(RuntimeData::Instance().level);
}

}  // namespace

void UILevelUpController::Describe(Type<UILevelUpController>& type) {
    using L = UILevelUpController;
    type.Required("beforeMaxGroup", &L::beforeMaxGroup).Required("maxGroup", &L::maxGroup).Field("group", &L::group);
    type.Required("currLevelText", &L::currLevelText).Required("nextLevelText", &L::nextLevelText);
    type.Required("xpText", &L::xpText).Required("xpFillImage", &L::xpFillImage);
    type.Required("levelupPanel", &L::levelupPanel).Required("rewardPanel", &L::rewardPanel);
    type.Required("rewardController", &L::rewardController);
    type.Field("levelupColor", &L::levelupColor).Field("addCompletedXp", &L::addCompletedXp);
    type.Operation("Show", &L::Show).Operation("Hide", &L::Hide);
}

void UILevelUpController::Show() {
    levelupPanel->Object().SetLocalScale(1);
    currLevelText->SetText(std::to_string(RuntimeData::Instance().level));
    const bool isMax = MyDebug::IsLevelMax();
    beforeMaxGroup->SetActive(!isMax);
    maxGroup->SetActive(isMax);
    if (!isMax) ShowProgress();
}

void UILevelUpController::ShowProgress() {
    const ResLevel* row = CurrentLevelRow();
    // Without a row the next level, the progress and the reward keep what they showed before.
    if (!row) return Log::Error("res level not found");
    const int xp = addCompletedXp ? MyDebug::GetAddedXp() : RuntimeData::Instance().xp.Get();
    nextLevelText->SetText(std::to_string(row->id + 1));
    xpText->SetText(Format("{0} / {1}", xp, row->xp));
    xpFillImage->SetFillAmount(static_cast<float>(xp) / static_cast<float>(row->xp));
    UpdateReward();
}

// Looks the row up again, since it can be called without `ShowProgress`, and keeps the type and
// parameter in the public fields.
void UILevelUpController::UpdateReward() {
    const ResLevel* row = CurrentLevelRow();
    if (!row) return;
    currRewardType = row->rewardtype;
    currRewardParam = row->rewardparam;
    rewardController->UpdateView(currRewardType, currRewardParam);
}

void UILevelUpController::OnLevelUp(std::function<void()> callback) {
    TintPanels(levelupColor);
    const Tween shake = ShakePosition(levelupPanel, 0.8f, {.strength = 15, .vibrato = 40});
    // The callback hangs on the shake, not on the sequence, so it comes after 0.3 seconds of
    // shrinking and 0.8 of shaking; the sound starts with the shake.
    shake.OnStart([] { SoundManager::Instance().Play("levelup"); }).OnComplete(std::move(callback));
    NewSequence().Append(Scale(levelupPanel, 0.8f, 0.3f)).Append(shake);
}

void UILevelUpController::TintPanels(Color color) {
    levelupPanel->SetColor(color);
    rewardPanel->SetColor(color);
}
