#pragma once

#include "engine/base/TypeName.h"
#include "engine/widgets/CanvasGroup.h"

/// A child of a panel that slides in from where it is authored to the anchored position (0, 0), and back out.
struct UISlideConfig {
    static void Describe(Type<UISlideConfig>& type);

    Easing ShowEasing() const;
    Easing HideEasing() const;

    Ref<RectTransform> ui;
    Ease ease = Ease::Unset;
    Curve curve;  ///< With keys, it replaces `ease`.
    Ease easeFadeOut = Ease::Unset;
    Curve curveFadeOut;
    float fadein = 0;   ///< Seconds; 0 takes the usual time, and below 0 does not slide.
    float fadeout = 0;  ///< Likewise.
    float fadeindelay = 0;
    float fadeoutdelay = 0;
    Vec2 src{0, 0};  ///< Where it hides.
    Vec2 dst{0, 0};  ///< Where it shows.
};

/// A screen, page, pop-up or bar. It is shown whenever its object is activated, and deactivated when it has slid out.
class UIBase : public Widget {
public:
    static void Describe(Type<UIBase>& type);

    /// `instance` if there is one, else the panel of that very class among the scene's `UIPages`, else none.
    template <class T>
    static Ref<T> GetInstance(Ref<T> instance = nullptr) {
        static const std::string key = TypeName(typeid(T));
        return instance ? instance : Ref<T>(static_cast<T*>(Registered(key)));
    }

    /// On a panel that is shown already it plays the show again, and it cancels a hide.
    void Show();
    /// Does nothing while the panel is hidden or on its way out.
    void Hide();
    /// A panel that is faded at all takes no touches. Overrides call this first.
    virtual void SetAlpha(float value);

    std::vector<UISlideConfig> configs;
    bool ignoreTimeScale = false;
    bool needBlurEffect = false;           ///< The camera has no blur, so this changes nothing.
    bool needReport = false;               ///< Tells analytics of each show and hide.
    bool isMainPage = false;               ///< Showing it makes it `UIManager::currUI`.
    Ref<RectTransform> rootRectTransform;  ///< Optional: pops from half size.
    Ref<CanvasGroup> rootCanvasGroup;      ///< Optional: what `SetAlpha` fades.

protected:
    /// The start of every show.
    virtual void OnShow() {}
    /// The end of every show's set-up, with its sequence to add to.
    virtual void UpdateView(Sequence /*sequence*/) {}
    /// Likewise for a hide. A new `OnComplete` on the sequence replaces the panel's deactivation.
    virtual void OnHide(Sequence /*sequence*/) {}

    // Overrides of these call them first.
    void OnCreate() override;
    void OnEnable() override;

    int showCounter = 0;  ///< 0 all through the set-up of the first show.

private:
    static UIBase* Registered(const std::string& typeName);

    void SetUpShow();

    Sequence sequence;
    bool isHiding = false;  ///< Whether `sequence` is a hide.
    bool defaultInteractable = true;
    bool defaultBlockRaycasts = true;
};

/// A panel that code reaches by its class: `class UIPause : public Panel<UIPause>`.
template <class T>
class Panel : public UIBase {
public:
    /// Empty in a scene that does not list one in `UIPages`.
    static Ref<T> Instance() { return GetInstance<T>(); }
};
