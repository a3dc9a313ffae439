/*
 * Shows the player what was gained: coins that fly to the player bar, a stamina message, and
 * experience with its toast. Coins and stamina are display alone, while `AddXp` also changes the
 * save. `RewardCoins` splits the sum over a few icons, and each icon adds its share to the bar
 * when it lands, so the shares have to add up to the sum.
 */
#include "core/rules/Economy.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/widgets/WidgetTweens.h"
#include "sound/SoundManager.h"
#include "ui/panels/PlayerBar.h"
#include "ui/panels/RunAnswers.h"
#include "ui/panels/ScreenAnswers.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/FloatUI.h"
#include "ui/toasts/Toasts.h"

namespace {

constexpr int mostCoinIcons = 10;
constexpr float levelUpCardsDelay = 1.1f;  ///< When the toast reaches the player bar.

/// One coin's hop and flight. `lateness` is its place in the queue, from 0 towards 1.
void FlyCoin(Sequence flight, SceneObject& root, Vec2 target, float lateness, int share) {
    SceneObject& coin = SpawnFloatUI("Coin", root);
    Image& image = coin.Need<Image>();
    image.SetColor(Color::white);

    const Vec2 scatter{Chance().Range(-60.0f, 60.0f), Chance().Range(15.0f, 60.0f)};
    // Of ten coins the first leaves at 1 s and the last, with lateness 0.9, at 1.81 s; each lands
    // 0.25 s later.
    const float departure = 1 + 0.9f * lateness;
    const auto arrive = [&coin, share] {
        Despawn(coin);
        ScreenAnswers::Get().playerBar().AddCoin(share);
    };
    flight.Insert(0.15f + 0.15f * lateness, MoveAnchored(coin, scatter, 0.15f).Relative())
        .Insert(departure, MoveLocal(coin, target, 0.25f).OnComplete(arrive))
        .Insert(departure + 0.15f, Fade(image, 0, 0.1f));
}

}  // namespace

void UIManager::ShowRewardBurst() {
    SoundManager::Instance().Play("upgrade");
    SpawnFloatUI("PickItemHuge", rootTransform->Object());
}

void UIManager::RewardCoins(int add) {
    // Without this a gain of nothing would still play the burst.
    if (add <= 0) return;
    SceneObject& root = rootTransform->Object();
    const Vec2 target = FlyTarget(*ScreenAnswers::Get().playerBar().coinImage, root);
    ShowRewardBurst();

    const int icons = std::min(add, mostCoinIcons);
    const Sequence flight = NewSequence();
    for (int i = 0; i < icons; ++i) {
        // The last icon carries the remainder: 23 coins make ten icons, nine worth 2 and one worth
        // 5. A gain of 4 makes four icons worth 1.
        const int share = add / icons + (i == icons - 1 ? add % icons : 0);
        FlyCoin(flight, root, target, static_cast<float>(i) / static_cast<float>(icons), share);
    }
}

void UIManager::RewardStamina(int add) {
    ShowRewardBurst();
    ScreenAnswers::Get().playerBar().SetUpdateStamina(false);
    MyDebug::ShowMsg("+" + std::to_string(add), "MsgTextStamina", &Object());
}

void UIManager::AddXp(int /*add*/, const SceneObject& source, float delay) {
    // Lives until the method returns, so it spans both the point and the level's reward.
    const SaveTransaction levelAndReward;
    // Read before the point is added, as the test below and the rewards both need the old level.
    const int level = RuntimeData::Instance().level;
    if (MyDebug::AddXp(1) > level) {
        // The cards wait for the toast, which itself starts after `delay`: with a delay of 0.5
        // they open at 1.6 s.
        NewSequence().InsertCallback(delay + levelUpCardsDelay, MyDebug::ShowLevelUpReward);
        ScreenAnswers::Get().giveLevelRewardsSince(level);
    }
    // Worked out now and not when the toast shows, since the source may have moved or gone by
    // then.
    const Vec2 viewport = RunAnswers::Get().interfaceCamera().WorldToViewport(source.Position());
    const auto show = [this, viewport] { MyDebug::ShowMsg(MyDebug::Text("addxp"), viewport, "MsgTextXp", &Object()); };
    if (delay <= 0) return show();
    After(delay, show);
}
