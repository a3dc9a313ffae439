#pragma once

#include "core/tables/Res.h"

/// A curve of content/configs/curves.yaml, as a tween's ease.
inline Easing NamedCurve(std::string_view name) {
    return Res::Instance().GetCurve(name);
}

/// Puts a panel or bubble at half its size, and gives the tween that pops it open.
inline Tween PopOpen(TweenTarget target) {
    target.object->SetLocalScale(0.5f);
    return Scale(target, 1, 0.2f).Ease(NamedCurve("outback"));
}
