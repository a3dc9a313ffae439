#pragma once

#include "engine/scene/Behaviour.h"

class CanvasGroup;
class Label;

/// The saved coins, for a screen that asks a price while the player bar may be away. It gives way to the bar.
class UIPurse : public Behaviour {
public:
    static void Describe(Type<UIPurse>& type);

private:
    void OnLateFrame() override;

    Ref<CanvasGroup> group;
    Ref<Label> coinText;
    std::optional<int> shownCoins;
};
