#pragma once

#include "core/enums/ERewardType.h"
#include "engine/scene/Behaviour.h"

/// A card that presents a reward over the dimmed pages. Whoever shows or queues it has granted the reward already.
class UIRewardItemBase : public Behaviour {
public:
    static void Describe(Type<UIRewardItemBase>& type);

    /// Shows a card at once. The queued ones follow it, and "RewardOver" follows the last.
    static UIRewardItemBase& Show(ERewardType rewardType, int rewardParam);
    /// The card's template: the chest's for anything that is not a reward.
    static std::string_view GetRewardPrefab(ERewardType type);
    static void Hide(UIRewardItemBase& item);

    /// Sets the card up and starts its entry. Overrides call this first.
    virtual void UpdateView();
    /// What a touch does.
    virtual void Next() { DoNext(); }
    /// Closes the card and goes on with the queue. The next card may be this very object, with another `param`.
    virtual void DoNext();

    ERewardType rewardtype = ERewardType::None;
    int param = 0;

protected:
    /// Flashes the screen at `start`, and lets a touch move on half a second later.
    void FlashIn(Sequence sequence, float start);
    /// The same, while the card springs open and its pictures wobble into shape.
    void PopIn(Sequence sequence, float start, TweenTarget card, std::initializer_list<TweenTarget> pictures);

    bool isReady = false;  ///< The entry has got far enough for a touch to move on.
    bool isDone = false;   ///< It takes no more touches.

private:
    void OnFrame() override;
};
