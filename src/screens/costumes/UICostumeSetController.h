#pragma once

#include "engine/widgets/Widget.h"

/// The row of a costume set on the hero screen.
class UICostumeSetController : public Behaviour {
public:
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> setBonusRoot;
    int avatarid = 0;  ///< The set's first piece.
};
