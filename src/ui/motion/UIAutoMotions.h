#pragma once

#include "ui/motion/IdleMotion.h"

class RectTransform;

/// Idle motion for the interface: in real time, and always starting from the element's authored pose.
class UIAutoMotion : public IdleMotion {
public:
    static void Describe(Type<UIAutoMotion>& type);

protected:
    UIAutoMotion() : IdleMotion(Ease::Linear) {}

    /// Plays one pass for ever, after the delay.
    Tween Endless(Tween pass, LoopType loopType = LoopType::Yoyo) const;
    /// The element, put back at its authored position.
    RectTransform& AtRest() const;

    float delay = 0;
    Vec2 defaultPos{0, 0};
    Vec3 defaultRot{0, 0, 0};
    Vec2 defaultScale{1, 1};

private:
    void OnCreate() override;
};

/// Slides by `to`, jumps back, and slides again.
class UIAutoMove : public UIAutoMotion {
public:
    static void Describe(Type<UIAutoMove>& type) { type.Base<UIAutoMotion>().Field("to", &UIAutoMove::to); }

private:
    Tween Play() override;

    Vec2 to{0, 0};
};

/// Sways sideways by `toX`.
class UIAutoMoveX : public UIAutoMotion {
public:
    static void Describe(Type<UIAutoMoveX>& type) {
        type.Base<UIAutoMotion>().Field("toX", &UIAutoMoveX::toX).Field("loopType", &UIAutoMoveX::loopType);
    }

private:
    Tween Play() override;

    float toX = 0;
    LoopType loopType = LoopType::Yoyo;
};

/// Bobs by `toY`.
class UIAutoMoveY : public UIAutoMotion {
public:
    static void Describe(Type<UIAutoMoveY>& type) { type.Base<UIAutoMotion>().Field("toY", &UIAutoMoveY::toY); }

private:
    Tween Play() override;

    float toY = 0;
};

/// Rocks by the angles `to`.
class UIAutoRotate : public UIAutoMotion {
public:
    static void Describe(Type<UIAutoRotate>& type) { type.Base<UIAutoMotion>().Field("to", &UIAutoRotate::to); }

private:
    Tween Play() override;

    Vec3 to{0, 0, 0};
};

/// Breathes to the scale `to`.
class UIAutoScale : public UIAutoMotion {
public:
    static void Describe(Type<UIAutoScale>& type) { type.Base<UIAutoMotion>().Field("to", &UIAutoScale::to); }

protected:
    Vec2 to{0, 0};

private:
    Tween Play() override;
};

/// Throbs now and then: here the delay comes before every throb.
class UIAutoScaleEx : public UIAutoScale {
    Tween Play() override;
};
