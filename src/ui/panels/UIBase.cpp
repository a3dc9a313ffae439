/*
 * Runs the opening and closing of a panel. Show activates the object, whose OnEnable builds the
 * opening sequence; Hide builds the closing one, whose end deactivates the object. Both work on
 * the same sequence and isHiding flag, which let a Show interrupt a Hide and make a repeated Hide
 * do nothing. OnCreate must run before either, because it saves the positions and input defaults
 * they return to.
 */
#include "ui/panels/UIBase.h"

#include "core/analytics/LogManager.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/motion/Pop.h"
#include "ui/panels/RunAnswers.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(UIBase);

namespace {

constexpr float usualFadein = 0.3f;
constexpr float usualFadeout = 0.2f;

// Adds the group on first need, so a panel authored without one can still have its input switched
// off.
CanvasGroup& GroupOn(SceneObject& object) {
    CanvasGroup* group = object.Get<CanvasGroup>();
    return group ? *group : object.Add<CanvasGroup>();
}

}  // namespace

void UISlideConfig::Describe(Type<UISlideConfig>& type) {
    type.Required("ui", &UISlideConfig::ui);
    type.Field("ease", &UISlideConfig::ease).Field("curve", &UISlideConfig::curve);
    type.Field("easeFadeOut", &UISlideConfig::easeFadeOut).Field("curveFadeOut", &UISlideConfig::curveFadeOut);
    type.Field("fadein", &UISlideConfig::fadein).Field("fadeindelay", &UISlideConfig::fadeindelay);
    type.Field("fadeout", &UISlideConfig::fadeout).Field("fadeoutdelay", &UISlideConfig::fadeoutdelay);
}

// A curve that is set wins over the ease.
Easing UISlideConfig::ShowEasing() const {
    return curve.IsEmpty() ? Easing(ease) : Easing(curve);
}

// Tries the closing curve, then the closing ease, and otherwise closes with the easing of the
// opening.
Easing UISlideConfig::HideEasing() const {
    if (!curveFadeOut.IsEmpty()) return curveFadeOut;
    return easeFadeOut == Ease::Unset ? ShowEasing() : Easing(easeFadeOut);
}

void UIBase::Describe(Type<UIBase>& type) {
    type.Field("configs", &UIBase::configs).Field("ignoreTimeScale", &UIBase::ignoreTimeScale);
    type.Field("needBlurEffect", &UIBase::needBlurEffect).Field("needReport", &UIBase::needReport);
    type.Field("isMainPage", &UIBase::isMainPage);
    type.Field("rootRectTransform", &UIBase::rootRectTransform).Field("rootCanvasGroup", &UIBase::rootCanvasGroup);
    type.Operation("Show", &UIBase::Show).Operation("Hide", &UIBase::Hide).Operation("SetAlpha", &UIBase::SetAlpha);
}

// Null when no panel is registered under that name.
UIBase* UIBase::Registered(const std::string& typeName) {
    const auto& panels = UIManager::Instance().UIDict;
    const auto found = panels.find(typeName);
    return found == panels.end() ? nullptr : found->second.Get();
}

void UIBase::OnCreate() {
    for (UISlideConfig& config : configs) {
        // The authored position is the hidden end of the slide: showing moves to dst, hiding
        // returns to src. It has to be read before a tween moves the element.
        config.src = config.ui->AnchoredPosition();
        if (config.ease == Ease::Unset) config.ease = Ease::OutQuad;
        // 0 means not set. A negative time is kept, and leaves the element out of that slide.
        if (config.fadein == 0) config.fadein = usualFadein;
        if (config.fadeout == 0) config.fadeout = usualFadeout;
    }
    if (!rootCanvasGroup) return;
    defaultInteractable = rootCanvasGroup->interactable;
    defaultBlockRaycasts = rootCanvasGroup->blocksRaycasts;
}

void UIBase::OnEnable() {
    SetUpShow();
}

void UIBase::Show() {
    if (needReport) LogManager::Log(LogEvent::UIEnter, {Object().name});
    // Set before the activation below, so OnShow already finds this panel as the current one.
    if (isMainPage) UIManager::Instance().currUI = this;
    // Activating an active object would raise no OnEnable, so the opening is started directly, as
    // when Show comes during a Hide.
    if (Object().IsActive()) return SetUpShow();
    Object().SetActive(true);
}

void UIBase::SetUpShow() {
    OnShow();
    // A closing sequence left running would deactivate the panel when it completed.
    sequence.Kill();
    // The flag outlives a finished hide, so input is restored here both after a full hide and
    // after one cut short.
    if (std::exchange(isHiding, false)) GroupOn(Object()).interactable = defaultInteractable;
    sequence = NewSequence().Unscaled(ignoreTimeScale);
    for (const UISlideConfig& config : configs) {
        if (config.fadein < 0) continue;
        // Joined slides run side by side, so delays of 0 and 0.1 start two elements a tenth of a
        // second apart.
        sequence.Join(
            MoveAnchored(config.ui, config.dst, config.fadein).Ease(config.ShowEasing()).Delay(config.fadeindelay));
    }
    if (rootRectTransform) sequence.Join(PopOpen(rootRectTransform));
    UpdateView(sequence);
    if (needBlurEffect) RunAnswers::Get().setBlur(true);
    ++showCounter;
}

void UIBase::Hide() {
    // The sequence is checked too, because isHiding alone stays set until the next show.
    if (!Object().IsActive() || (isHiding && sequence.IsActive())) return;
    if (needReport) LogManager::Log(LogEvent::UIExit, {Object().name});
    isHiding = true;
    // Input stops at once, while the panel is still sliding out.
    GroupOn(Object()).interactable = false;
    sequence = NewSequence().Unscaled(ignoreTimeScale).OnComplete([this] { Object().SetActive(false); });
    for (const UISlideConfig& config : configs) {
        if (config.fadeout < 0) continue;
        sequence.Join(
            MoveAnchored(config.ui, config.src, config.fadeout).Ease(config.HideEasing()).Delay(config.fadeoutdelay));
    }
    if (needBlurEffect) RunAnswers::Get().setBlur(false);
    // Passed on before it plays out, so tweens a subclass adds also finish before the panel is
    // deactivated.
    OnHide(sequence);
}

void UIBase::SetAlpha(float value) {
    if (!rootCanvasGroup) return;
    rootCanvasGroup->alpha = value;
    // Only full alpha takes input, so 0.99 already switches it off. The isHiding test keeps an
    // alpha change from making a closing panel interactive again.
    rootCanvasGroup->interactable = value == 1 && defaultInteractable && !isHiding;
    rootCanvasGroup->blocksRaycasts = value == 1 && defaultBlockRaycasts;
}
