#pragma once

#include "engine/scene/Behaviour.h"

class RectTransform;
class TouchButton;

/// The skill bar and its button, as the controls and the tutorial that point at it know it. The hero's skills fill it.
class SkillBar : public Behaviour {
public:
    Ref<RectTransform> rectTransform;
    Ref<TouchButton> button;
};
