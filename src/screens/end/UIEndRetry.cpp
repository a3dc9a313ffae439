/*
 * Fills the last screen of a run and times its entrances on a single sequence. `UpdateView` writes
 * the figures, decides which ways on are available, and then adds the buttons, sounds, rating
 * request and suggestion to that sequence. Text and visibility are mostly set at once, while
 * scales and touches follow the timeline. The coin total and the level's saved record steer both
 * the labels and the offers, so they must be final before the view is updated.
 */
#include "screens/end/UIEndRetry.h"

#include "actors/score/CoinManager.h"
#include "actors/score/ScoreManager.h"
#include "core/rules/Build.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "run/camera/HiResScreenShots.h"
#include "run/camera/SimpleCameraController.h"
#include "run/level/LevelManager.h"
#include "screens/end/PlayedLevel.h"
#include "screens/end/Suggestions.h"
#include "screens/player/UIPlayer.h"
#include "services/store/StorePage.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(UIEndRetry);

namespace {

/// When and how something grows into view.
struct Entrance {
    // Counted from the start of the sequence, not from the entrance before.
    float at;
    float seconds;
    std::string_view curve;
};

// Times are divided by `endSpeed`: at a speed of 2 the score would start to grow at 0.25 instead
// of 0.5, and take 0.1 instead of 0.2.
constexpr float playerBarAt = 0.05f / MyDebug::endSpeed;
constexpr Entrance scoreEntrance{0.5f / MyDebug::endSpeed, 0.2f / MyDebug::endSpeed, "outback"};
constexpr Entrance coinEntrance{0.7f / MyDebug::endSpeed, 0.2f / MyDebug::endSpeed, "outback"};
constexpr Entrance buttonEntrance{1 / MyDebug::endSpeed, 0.3f / MyDebug::endSpeed, "outback2"};
// The moment the main buttons have arrived, since they start at 1 and take 0.3, both over
// `endSpeed`.
constexpr float ratingAt = 1.3f / MyDebug::endSpeed;

// The scale drops to 0 right away, not at `entrance.at`; otherwise the object would stand at full
// size until its turn came.
void Pop(Sequence sequence, TweenTarget target, const Entrance& entrance) {
    target.object->SetLocalScale(0);
    sequence.Insert(entrance.at, Scale(target, 1, entrance.seconds).Ease(NamedCurve(entrance.curve)));
}

void SetClickable(TouchButton& button, bool value) {
    // Naming `Component` calls the base version of `SetEnabled`, even where `TouchButton` has its
    // own.
    button.Component::SetEnabled(value);
    button.SetEnabledImplementation(value);
}

/// The button takes no touches until it has arrived.
void PopButton(Sequence sequence, Ref<TouchButton> button, const Entrance& entrance) {
    SetClickable(*button, false);
    Pop(sequence, button, entrance);
    // With `coinEntrance` this falls at 0.9 over `endSpeed`. The lambda holds its own copy of the
    // reference, because this function has long returned when it runs.
    sequence.InsertCallback(entrance.at + entrance.seconds, [button] { SetClickable(*button, true); });
}

void PopOffer(Sequence sequence, Ref<TouchButton> button) {
    button->Show();
    PopButton(sequence, button, coinEntrance);
}

// The label and the tests for suggestions share this sum, so 120 collected coins and 30 for
// missions are shown, and judged, as 150.
int RunCoins() {
    return CoinManager::Instance().Coins() + CoinManager::Instance().missionCoins;
}

std::string StageName() {
    if (MyDebug::IsEndlessLevel()) return MyDebug::Text("endless", ELanguage::English);
    return Format("STAGE-{0}", GameManager::Instance().levelIndex + 1);
}

void ShowPlayerBar() {
    UIPlayer::Instance()->Show();
    UIPlayer::Instance()->staminaRoot->SetActive(true);
}

}  // namespace

void UIEndRetry::Describe(Type<UIEndRetry>& type) {
    using R = UIEndRetry;
    type.Base<UIBase>().Required("stage", &R::stage).Required("screenshot", &R::screenshot);
    type.Required("currScore", &R::currScore).Required("bestScore", &R::bestScore);
    type.Required("bestScoreMark", &R::bestScoreMark).Field("bestScoreTransform", &R::bestScoreTransform);
    type.Required("currCoins", &R::currCoins).Required("coinRectTransform", &R::coinRectTransform);
    type.Required("watchAdBtn", &R::watchAdBtn).Required("bakwatchAdBtn", &R::bakwatchAdBtn);
    type.Required("notifyUpgradeBtn", &R::notifyUpgradeBtn).Required("notifyGiftBtn", &R::notifyGiftBtn);
    type.Required("notifyDailyBtn", &R::notifyDailyBtn).Required("notifyChestBtn", &R::notifyChestBtn);
    type.Required("nextBtn", &R::nextBtn).Required("retryBtn", &R::retryBtn).Required("homeBtn", &R::homeBtn);
    type.Required("lockBtn", &R::lockBtn).Required("unlockCond", &R::unlockCond);
    type.Field("buttonRoot", &R::buttonRoot).Required("shareTransform", &R::shareTransform);

    type.Operation("OnRetry", &R::OnRetry).Operation("OnWatch", &R::OnWatch).Operation("OnLock", &R::OnLock);
    type.Operation("OnNotifyUpgrade", &R::OnNotifyUpgrade).Operation("OnNotifyGift", &R::OnNotifyGift);
    type.Operation("OnNotifyDaily", &R::OnNotifyDaily).Operation("OnNotifyChest", &R::OnNotifyChest);
}

void UIEndRetry::OnShow() {
    UIManager::Instance().currUI = this;
}

void UIEndRetry::UpdateView(Sequence sequence) {
    sequence.InsertCallback(playerBarAt, ShowPlayerBar);
    ShowFigures(sequence);
    // Settles what is active and enabled. `ShowButtons` afterwards deals only with scale and
    // touches for the main buttons, and pops them whether or not they were switched off here.
    ChooseButtons();
    ShowButtons(sequence);
    // One sound for each group, however many objects arrive in it.
    for (const Entrance& entrance : {scoreEntrance, coinEntrance, buttonEntrance})
        sequence.InsertCallback(entrance.at, [] { SoundManager::Instance().Play("selectshowup"); });
    if (IsRatingDue(CoinManager::Instance().missionCoins)) sequence.InsertCallback(ratingAt, MyDebug::Rate);
    ShowScreenshot();
    ShowSuggestion(sequence);
}

void UIEndRetry::ShowFigures(Sequence sequence) {
    const bool hadRecord = record > 0, isBest = LevelManager::Instance().isBestScore;
    stage->SetText(StageName());
    currScore->SetText(FormatNumber(ScoreManager::Instance().Score(), "n0"));
    // With a record of 1200, a run of 900 shows the 1200 here, and a better run leaves this empty
    // and gets the mark instead. A first run has no record to compare with, so it shows neither.
    bestScore->SetText(hadRecord && !isBest ? Format("BEST {0}", FormatNumber(record, "n0")) : "");
    currCoins->SetText(FormatNumber(RunCoins(), "n0"));

    Pop(sequence, currScore, scoreEntrance);
    Pop(sequence, bestScore, scoreEntrance);
    Pop(sequence, coinRectTransform, coinEntrance);
    if (hadRecord && isBest) sequence.InsertCallback(buttonEntrance.at, [this] { bestScoreMark->SetActive(true); });
}

void UIEndRetry::ChooseButtons() {
    const bool isGiftOnly = IsGiftOnly(), isEndless = MyDebug::IsEndlessLevel();
    const LevelConfig* next = OpenNextLevel();
    // True only if `next` is not null, which is what lets the next line read its threshold.
    const bool hasEarnedNext = next && PlayedLevelRecord().star > 0;
    // With 10 stars against a threshold of 12 the level is locked: the lock replaces the next
    // button and reads 10 / 12. At 12 stars the next button is back.
    const bool isLocked = !isGiftOnly && hasEarnedNext && MyDebug::GetStarNum() < next->starThreshold;

    retryBtn->Object().SetActive(!isGiftOnly && !isEndless);
    nextBtn->Object().SetActive(!isGiftOnly && !isLocked);
    // Without a star on this level the button stays visible but disabled. Endless play needs
    // neither a star nor a next level.
    nextBtn->SetEnabled(isEndless || hasEarnedNext);
    lockBtn->Object().SetActive(isLocked);
    if (!isLocked) return;
    // The size tags narrow the spaces around the slash.
    unlockCond->SetText(Format("{0}<size=6> </size>/<size=6> </size>{1}", MyDebug::GetStarNum(), next->starThreshold));
}

void UIEndRetry::ShowButtons(Sequence sequence) {
    for (const Ref<TouchButton>& button : {nextBtn, retryBtn, homeBtn}) PopButton(sequence, button, buttonEntrance);
    // Sharing is hidden only where `IsAndroidChina` holds and the switch is 0.
    shareTransform->Object().SetActive(!MyDebug::IsAndroidChina() || MyDebug::Hardcode("switchcn") != 0);
    Pop(sequence, shareTransform, buttonEntrance);
}

void UIEndRetry::ShowScreenshot() {
    screenshot->SetSprite(HiResScreenShots::Instance().Screenshot());
    // Without a picture the image is turned off, so that no empty frame is drawn.
    screenshot->SetEnabled(bool(screenshot->GetSprite()));
    if (const Ref<Camera> shareCamera = SimpleCameraController::Instance().cameraScreenshot)
        shareCamera->Object().SetActive(true);
}

// Call it once per view and keep the result, as `ShowSuggestion` does: the choice may involve a
// random draw, and a second call could name a different button.
Ref<TouchButton> UIEndRetry::SuggestedButton() const {
    switch (ChooseSuggestion(RunCoins(), CoinManager::Instance().missionCoins)) {
    case Suggestion::Gift: return notifyGiftBtn;
    case Suggestion::Daily: return notifyDailyBtn;
    case Suggestion::Chest: return notifyChestBtn;
    case Suggestion::Upgrade: return notifyUpgradeBtn;
    case Suggestion::DoubleCoins: return watchAdBtn;
    case Suggestion::None: break;
    }
    return nullptr;
}

void UIEndRetry::ShowSuggestion(Sequence sequence) {
    const Ref<TouchButton> suggestion = SuggestedButton();
    if (!suggestion) return;
    PopOffer(sequence, suggestion);
    if (suggestion != watchAdBtn) {
        // The next button gives up its idle pop when something other than doubling is suggested.
        // If doubling itself is the suggestion, the flag is left as it was.
        nextBtn->needIdlePop = false;
        if (!OffersBackupAdvertisement(RunCoins())) return;
        PopOffer(sequence, bakwatchAdBtn);
    }
    // Reached when doubled coins were offered, by either button. A gift without the backup offer
    // has returned above and is not counted.
    RuntimeData::Instance().showdoubleCount += 1;
}
