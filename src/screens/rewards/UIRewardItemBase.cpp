/*
 * Runs the life of a reward card, from its spawning to the one that follows it. Show spawns the
 * template, stores the reward and calls UpdateView, which hides the pages and starts the entry.
 * Once the entry sets isReady, OnFrame turns a touch into Next, and DoNext despawns the card and
 * either shows the next queued reward or brings the pages back. FlashIn and PopIn are entry steps
 * for derived cards to put on their own sequences.
 */
#include "screens/rewards/UIRewardItemBase.h"

#include "core/events/MsgType.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/input/Input.h"
#include "run/camera/UIWorldManager.h"
#include "screens/home/UIHomeScroll.h"
#include "screens/player/UIPlayer.h"
#include "screens/rewards/UIRewardEx.h"
#include "ui/motion/Pop.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/FloatUI.h"

AUTHORABLE(UIRewardItemBase);

namespace {

void SetPresenting(bool isPresenting) {
    UIWorldManager::Instance().rewardSparkle->SetActive(isPresenting);
    // The current page comes last, because the hero screen hides the strip again.
    for (UIBase* panel : std::initializer_list<UIBase*>{UIHomeScroll::Instance().Get(), UIPlayer::Instance().Get(),
                                                        UIManager::Instance().currUI.Get()}) {
        // A panel that does not exist at the moment is skipped.
        if (panel) panel->SetAlpha(isPresenting ? 0 : 1);
    }
}

}  // namespace

void UIRewardItemBase::Describe(Type<UIRewardItemBase>& type) {
    type.Operation("Next", &UIRewardItemBase::Next);
}

std::string_view UIRewardItemBase::GetRewardPrefab(ERewardType type) {
    switch (type) {
    case ERewardType::Coin: return "RewardCoin";
    case ERewardType::Character: return "RewardCharacter";
    case ERewardType::Avatar: return "RewardCostume";
    case ERewardType::LevelUp: return "RewardLevelUp";
    case ERewardType::Gift: return "RewardGift";
    case ERewardType::Stars: return "RewardStars";
    default: return "RewardChest";
    }
}

UIRewardItemBase& UIRewardItemBase::Show(ERewardType rewardType, int rewardParam) {
    SceneObject& root = UIManager::Instance().rootTransform->Object();
    auto& card = SpawnFloatUI(GetRewardPrefab(rewardType), root).Need<UIRewardItemBase>();
    // UpdateView and its overrides read these fields, so they have to be set before the call.
    card.rewardtype = rewardType;
    card.param = rewardParam;
    card.UpdateView();
    return card;
}

void UIRewardItemBase::Hide(UIRewardItemBase& item) {
    Despawn(item.Object());
}

void UIRewardItemBase::UpdateView() {
    // A despawned card may be handed out again, so the flags of its last showing are cleared here.
    isReady = isDone = false;
    SetPresenting(true);
}

void UIRewardItemBase::OnFrame() {
    const bool isTouched = !TheInput().Touches().empty() || TheInput().AnyPointerWentDown();
    if (isReady && !isDone && isTouched) Next();
}

void UIRewardItemBase::DoNext() {
    // The card goes first, which lets Show reuse the object. From here on the method must not read
    // the card's own fields, as they may belong to the next reward.
    Hide(*this);
    if (const std::optional<RewardData> next = UIRewardEx::Instance()->GetNextReward()) {
        UIWorldManager::Instance().rewardPS->Stop();
        UIWorldManager::Instance().rewardPS2->Stop();
        Show(next->type, next->param);
        // Returns before the pages come back, so they stay hidden between two cards and
        // "RewardOver" is sent once for the whole queue.
        return;
    }
    SetPresenting(false);
    MsgType::RewardOver.Broadcast();
}

void UIRewardItemBase::FlashIn(Sequence sequence, float start) {
    sequence.InsertCallback(start, [] { UIManager::Instance().Flash(0.4f, 0.75f); })
        .InsertCallback(start + 0.5f, [this] { isReady = true; });
}

void UIRewardItemBase::PopIn(Sequence sequence, float start, TweenTarget card,
                             std::initializer_list<TweenTarget> pictures) {
    // From a start of 0 the card springs open from 0.15 to 0.45 seconds and the pictures settle by
    // 0.43, so everything is at rest when touches count at 0.5.
    FlashIn(sequence, start);
    card.object->SetLocalScale(0);
    sequence.Insert(start + 0.15f, Scale(card, 1, 0.3f).Ease(NamedCurve("outback")));
    for (const TweenTarget& picture : pictures) {
        // Tall and narrow at first, then slightly wide and flat, then even: 0.7 by 1.4, 1.1 by
        // 0.9, 1 by 1.
        picture.object->SetLocalScale({0.7f, 1.4f});
        sequence.Insert(start + 0.3f, Scale(picture, Vec2{1.1f, 0.9f}, 0.1f))
            .Insert(start + 0.4f, Scale(picture, 1, 0.03f));
    }
}
