/*
 * Plays the arrival of coins, xp and stamina on the player bar. Each method stops its own previous
 * animation, brings the display up to date and starts a new `Pulse`. Coins also count up towards
 * their target and then settle on the saved balance.
 */
#include "core/state/RuntimeData.h"
#include "engine/widgets/WidgetTweens.h"
#include "screens/player/UIPlayer.h"
#include "sound/SoundManager.h"

namespace {

constexpr float swellTime = 0.05f;
constexpr float countTime = 0.1f;
constexpr float settleTime = 0.6f;  ///< Longer than the gap between any two coins of one flight.

}  // namespace

void UIPlayer::AddCoin(int add) {
    SoundManager::Instance().Play("getcoin");
    addCoinSequence.Kill();
    // Jumps to the target of the count just stopped, so the new one starts from there.
    SetCoin(coinNum);
    // Coins that "CoinChanged" announced are on the label before their icons land.
    coinNum = std::min(coinNum + add, RuntimeData::Instance().coin.Get());

    // With 100 on the label and 130 saved, a gain of 20 aims at 120 and shows 110 halfway. Another
    // 20 stops at 130.
    const auto count = [this, from = currCoinNum, gain = coinNum - currCoinNum](float share) {
        SetCoin(from + static_cast<int>(std::lround(static_cast<double>(gain) * share)));
    };
    addCoinSequence = Pulse(*coinImage, *coinBg, defaultCoinTextColor);
    addCoinSequence.Insert(0, TweenFloat(*this, 0, 1, countTime, count)).InsertCallback(settleTime, [this] {
        coinNum = RuntimeData::Instance().coin;
        SetCoin(coinNum);
    });
}

// The amount is ignored: the label is redrawn from the saved values, which must therefore already
// include the gain.
void UIPlayer::AddXp(int /*add*/) {
    SoundManager::Instance().Play("gainxp");
    addXpSequence.Kill();
    UpdateLevel();
    addXpSequence = Pulse(*levelImage, *xpBg, defaultXpTextColor);
}

void UIPlayer::AddStamina() {
    SoundManager::Instance().Play("gainxp");
    addStaminaSequence.Kill();
    UpdateStamina();
    addStaminaSequence = Pulse(*staminaImage, *staminaBg, defaultStaminaBgColor);
}

Sequence UIPlayer::Pulse(Image& icon, Image& plate, Color plateColor) {
    // A killed pulse can leave the icon and plate at any size, and the next would then swell from
    // there.
    icon.Object().SetLocalScale(1);
    plate.Object().SetLocalScale(1);
    plate.SetColor(Color::white);
    return NewSequence()
        .Unscaled()
        .Insert(0, Scale(icon, 1.3f, swellTime).Yoyo(2))
        .Insert(0, Scale(plate, Vec2{0.87f, 1.15f}, swellTime).Yoyo(2))
        .Insert(swellTime, Tint(plate, plateColor, 0.03f));
}
