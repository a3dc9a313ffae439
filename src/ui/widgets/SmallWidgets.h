#pragma once

#include "ui/widgets/TouchButton.h"

/// Shows or hides some buttons together.
class UIButtonGroups : public Behaviour {
public:
    static void Describe(Type<UIButtonGroups>& type);

    void Set(bool on);

    std::vector<Ref<TouchButton>> buttons;
};

/// Keeps a rectangle a little wider than a text.
class UITextSizeAdapter : public Behaviour {
public:
    static void Describe(Type<UITextSizeAdapter>& type);

private:
    void OnFrame() override;

    Ref<Label> text;
    Ref<RectTransform> rectTransform;
    float extraX = 10;
};

/// A hint that pops in, and that any touch sends away.
class UIBubble : public Behaviour {
public:
    static void Describe(Type<UIBubble>& type);

    void Show();

private:
    void OnFrame() override;

    Ref<RectTransform> rootTransform;
    bool isExiting = false;
};

/// Stamps a badge into place from its authored scale and angle, the first time that it is active.
class BestTween : public Behaviour {
public:
    static void Describe(Type<BestTween>& type);

private:
    void OnStart() override;

    Ref<RectTransform> target;
    Vec3 rotateTo{0, 0, 0};
};
