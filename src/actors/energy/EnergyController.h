#pragma once

#include "core/base/Singleton.h"

class Animator;
class Image;
class PlayerController;
class RectTransform;

/// The hero's life, and the meter that shows it. It drains from the moment that it starts. When it runs out it
/// disables itself, and takes no more until a revival enables it.
class EnergyController : public Singleton<EnergyController> {
public:
    static void Describe(Type<EnergyController>& type);

    /// A gain, or at 0 and below a loss, which kills at once if it leaves nothing.
    void Add(float add);
    /// Lets the trailing fill catch up.
    void FillDelay();

    float Curr() const { return curr; }
    bool IsInDanger() const;
    /// The drain's factor at each step of difficulty.
    const std::vector<float>& Rates() const;
    /// The last rate holds for all higher steps.
    int CurrLevel() const;
    /// The drain, in energy a second.
    float CurrSpeed() const;
    /// 0 stops the drain.
    float DecreaseMod() const { return decreaseMod; }
    void SetDecreaseMod(float value) { decreaseMod = value; }

    float pauseDuration = 0.2f;  ///< How long each gain holds the drain.
    float total = 1000;          ///< The hero's life replaces it.
    float speed = 50;
    int currlevel = 0;  ///< The step of difficulty, which the level raises.

private:
    void OnStart() override;
    void OnFrame() override;

    float Rate() const;
    void WatchDanger();
    void Drain();
    void SetCurr(float value);
    void RunOut(bool hurt);

    Ref<RectTransform> rectTransform;
    Ref<Animator> anim;
    Ref<Image> fillImage;
    Ref<Image> fillImage2;  ///< The trailing fill.
    Ref<RectTransform> fillParent, baseBar;

    float decreaseMod = 0.5f;
    float curr = 1000;
    float pauseTimer = 0;
    Ref<PlayerController> player;
    float runoutTimer = 0;
    bool lastInDanger = false;
    float dangerTextTimer = 0;
    Tween shakeTween;
};
