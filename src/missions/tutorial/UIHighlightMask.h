#pragma once

#include "core/base/Singleton.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/TouchButton.h"

/// Frames one element for a guide and shades the rest. A tap on the frame reaches the element's button, and ends the
/// step.
class UIHighlightMask : public Singleton<UIHighlightMask> {
public:
    static void Describe(Type<UIHighlightMask>& type);

    /// The tutorial panel's, although it is inactive until it frames something.
    static UIHighlightMask& Instance();

    void Set(Ref<RectTransform> t);
    /// For an element that is only to be looked at: the frame takes no taps until a step enables it again.
    void Set(Ref<RectTransform> t, bool isSelfOnly);
    void Unset();
    void OnPress();
    void OnRelease();

    Ref<RectTransform> target;      ///< The frame.
    std::vector<Ref<Image>> masks;  ///< The shade, which hangs from the frame and so needs no fitting.
    Ref<RectTransform> arrow;
    Ref<TouchButton> highlightBtn;
    Ref<TouchButton> targetButton;  ///< The framed element's, if it has one.

private:
    void OnLateFrame() override;
    void Fit();

    float padding = 0;  ///< Between the element and the frame.
    Ref<RectTransform> framed;
};
