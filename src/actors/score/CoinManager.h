#pragma once

#include <optional>

#include "core/base/Singleton.h"

class Image;
class Label;
class RectTransform;

/// The counter that shows the hero's coins. Its width follows its number.
class CoinManager : public Singleton<CoinManager> {
public:
    static void Describe(Type<CoinManager>& type);

    /// As last shown.
    int Coins() const { return currcoin.value_or(0); }
    /// Where the counter was authored.
    Vec2 DefaultPos() const { return defaultPos; }

    Ref<RectTransform> rectTransform;
    int missionCoins = 0;  ///< The level's star reward for this run.

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Label> coinText;
    Ref<Image> coinImage;
    std::optional<int> currcoin;
    Vec2 defaultPos{0, 0};
};
