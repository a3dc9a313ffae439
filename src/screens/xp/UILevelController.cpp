/*
 * Animates a bar that counts up a run's experience and, at a threshold, raises the level before
 * the reward cards come. `Show` copies the saved level and experience, and `AddXp` advances the
 * copied experience while it builds the sequence; the tweens and callbacks play later. `Show` has
 * to come before the run's experience is saved, or the points would count twice. The saved level
 * must be raised by the time the level-up cards are shown, because their list ends at it.
 */
#include "screens/xp/UILevelController.h"

#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "engine/text/Format.h"
#include "engine/tween/Shake.h"
#include "engine/widgets/WidgetTweens.h"
#include "screens/end/UIEndLevelUpEx.h"
#include "screens/missions/UIMissionPanel.h"
#include "screens/xp/LevelRewards.h"
#include "screens/xp/StarRewards.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/FloatUI.h"
#include "ui/widgets/Highlights.h"

AUTHORABLE(UILevelController);

namespace {

constexpr float beforeCount = 0.5f / MyDebug::endSpeed;
constexpr float pointTime = 0.2f / MyDebug::endSpeed;
constexpr float afterCount = 0.6f / MyDebug::endSpeed;
constexpr float beforeRaise = 0.2f / MyDebug::endSpeed;
constexpr float beforePop = 0.2f / MyDebug::endSpeed;
constexpr float popTime = 0.3f / MyDebug::endSpeed;
constexpr float beforeCards = 0.25f / MyDebug::endSpeed;

constexpr ShakeSettings countShake{.strength = 5, .vibrato = 20, .fadeOut = false};
constexpr float highlightTime = 0.45f;
constexpr float highlightScale = 2;
constexpr float popHop = 6;
constexpr Color popColor{1, 0.8f, 0, 1};

/// Clears the stage for the reward cards.
void DropMissionPanel(Sequence sequence) {
    UIMissionPanel& panel = *UIEndLevelUpEx::Instance()->MissionPanel();
    const float drop = UIManager::Instance().rootTransform->Height() / 2;
    sequence.Join(MoveAnchoredY(panel, -drop, popTime).Relative()).Join(Fade(*panel.canvasGroup, 0, popTime));
}

}  // namespace

void UILevelController::Describe(Type<UILevelController>& type) {
    using L = UILevelController;
    type.Required("rectTransform", &L::rectTransform).Required("fillImage", &L::fillImage).Field("masks", &L::masks);
    type.Required("levelText", &L::levelText).Required("xpText", &L::xpText).Field("xpFormat", &L::xpFormat);
}

UILevelController& UILevelController::Show(SceneObject& parent) {
    SceneObject& object = SpawnFloatUI("Level", parent);
    object.SetLocalScale(1);
    object.SetLocalPosition({0, 0});
    UILevelController& bar = object.Need<UILevelController>();
    bar.UpdateView();
    return bar;
}

void UILevelController::UpdateView() {
    level = RuntimeData::Instance().level;
    xp = RuntimeData::Instance().xp;
    Listen(MsgType::RewardOver, &UILevelController::OnRewardOver);
    UpdateLevel();
}

bool UILevelController::IsPastLastLevel() const {
    // With 30 rows, level 30 still fills towards a total, and 31 is the first to show MAX and a
    // full bar.
    return level > Res::Instance().resLevelData->Count();
}

void UILevelController::UpdateLevel() {
    levelText->SetText(std::to_string(level));
    // Past the last level `xpTotal` keeps its old value, which the text and the fill then ignore.
    if (!IsPastLastLevel()) {
        const ResLevel* row = Res::Instance().resLevelData->Get(level);
        if (!row) return Log::Error("res level not found");
        xpTotal = row->xp;
    }
    ShowXp(xp);
    fillImage->SetFillAmount(ShareOf(xp));
}

void UILevelController::ShowXp(int value) {
    xpText->SetText(IsPastLastLevel() ? "MAX" : Format(xpFormat, value, xpTotal));
}

float UILevelController::ShareOf(int value) const {
    return IsPastLastLevel() ? 1 : static_cast<float>(value) / static_cast<float>(xpTotal);
}

void UILevelController::AddXp(Sequence sequence, int add) {
    CountUp(sequence.AppendInterval(beforeCount), add);
    const StarRewards rewards = StarRewards::Pay();
    // `CountUp` has already added the points to `xp`, though no tween has played yet, so this test
    // sees the final sum.
    if (!IsPastLastLevel() && xp >= xpTotal) {
        // Queued now, these stand ahead of the level rewards, which join the list when the
        // callback in `OnLevelUp` runs.
        rewards.Queue();
        return OnLevelUp(sequence);
    }
    sequence.AppendInterval(afterCount).AppendCallback([this, rewards] {
        if (rewards.IsEmpty()) return OnRewardOver();
        rewards.Show();
    });
}

void UILevelController::CountUp(Sequence sequence, int add) {
    // Taken before the fills are appended, so that the flicker and the shake run beside them. For
    // 3 points, 6 legs of half a `pointTime` last as long as the 3 fills.
    const float start = sequence.Duration();
    for (int point = 0; point < add; ++point) {
        // Captured by value, because `xp` has moved on to the final sum by the time a fill
        // completes.
        const int currxp = ++xp;
        sequence.Append(Fill(*fillImage, ShareOf(currxp), pointTime)
                            .Ease(Ease::Linear)
                            .OnStart([] { SoundManager::Instance().Play("gainxp"); })
                            .OnComplete([this, currxp] { ShowXp(currxp); }));
    }
    sequence.Insert(start, Tint(*fillImage, Color::white, pointTime / 2).Yoyo(2 * add))
        .Insert(start, ShakePosition(rectTransform, static_cast<float>(add) * pointTime, countShake));
}

void UILevelController::OnLevelUp(Sequence sequence) {
    // Read before the interval is appended; afterwards it would count `beforeRaise` twice, and the
    // highlight would lag behind the new number.
    const float raiseAt = sequence.Duration() + beforeRaise;
    MyDebug::HighlightMasks(masks, raiseAt, highlightTime, highlightScale, "highlight", false);
    sequence.AppendInterval(beforeRaise).AppendCallback([this] { RaiseLevel(); }).AppendInterval(beforePop);
    PopLevel(sequence);
    // Follows `PopLevel` because its joins run beside the tween appended last, which is the pop.
    DropMissionPanel(sequence);
    // `level` is still the old one here and is captured by value; when the callback runs,
    // `RaiseLevel` has changed it.
    sequence.AppendInterval(beforeCards).AppendCallback([oldLevel = level] { ShowLevelUpSince(oldLevel); });
}

void UILevelController::RaiseLevel() {
    // One level-up stands for all the levels that the run crossed.
    do {
        ++level;
        // The total of the level just left is taken off before `UpdateLevel` loads the next. Level
        // 4 with 130 points and totals of 100 and 20 goes to 5 with 30, then to 6 with 10, and
        // stops there if 6 needs more.
        xp -= xpTotal;
        UpdateLevel();
    } while (!IsPastLastLevel() && xp >= xpTotal);
    levelText->Object().SetLocalScale(0);
}

void UILevelController::PopLevel(Sequence sequence) {
    sequence.Append(Scale(levelText, 1, popTime).Ease(NamedCurve("outback2")))
        .Join(MoveAnchoredY(levelText, popHop, popTime / 2).Relative().Ease(Ease::InOutQuad).Yoyo(2))
        .Join(Tint(*levelText, popColor, popTime / 2).Yoyo(2));
}

void UILevelController::OnRewardOver() {
    UIEndLevelUpEx::Instance()->Hide();
}
