#pragma once

#include "platform/time/PackedDate.h"
#include "ui/widgets/TouchButton.h"

class Animator;

/// The button that counts down to the next gift of coins, and gives it.
class UIGift : public Behaviour {
public:
    static void Describe(Type<UIGift>& type);

    void OnTapGift();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowClock(std::int64_t seconds);
    void StartWait();

    Ref<TouchButton> giftBtn;
    Ref<Animator> anim;
    Ref<Label> labelText;
    Ref<SceneObject> newMark;
    PackedDate gifttime = 0;
    bool isReady = false;
    std::int64_t shownSeconds = -1;
};
