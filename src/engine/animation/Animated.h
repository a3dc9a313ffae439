#pragma once

#include "engine/app/Service.h"
#include "engine/scene/ActiveList.h"
#include "engine/time/Time.h"

/// Something that moves on by itself once a frame, in game time or in real time.
class Animated {
public:
    bool unscaledTime = false;

protected:
    ~Animated() = default;

private:
    friend class Animations;

    virtual void Animate(float seconds) = 0;
};

/// Moves on whatever is listed with it.
class Animations : public Service {
public:
    ActiveList<Animated> poses;    ///< After the tweens.
    ActiveList<Animated> effects;  ///< When everything has moved.

    /// Effects have their own chance, so that adding a spark never changes how a level plays.
    Random random{App().Options().seed};

private:
    void OnAnimate() override { Animate(poses); }
    void OnLateAnimate() override { Animate(effects); }

    static void Animate(ActiveList<Animated>& list) {
        const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
        list.ForEach([&](Animated& each) { each.Animate(each.unscaledTime ? unscaled : scaled); });
    }
};

inline Animations& TheAnimations() {
    return App().Use<Animations>();
}
