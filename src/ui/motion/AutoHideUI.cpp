/*
 * Both fades share one tween handle, so the latest request stops the one before and two fades
 * never pull at the same alpha.
 */
#include "ui/motion/AutoHideUI.h"

#include "engine/widgets/WidgetTweens.h"

AUTHORABLE(AutoHideUI);

void AutoHideUI::Describe(Type<AutoHideUI>& type) {
    type.Required("canvasGroup", &AutoHideUI::canvasGroup);
    type.Field("showtime", &AutoHideUI::showtime).Field("hidetime", &AutoHideUI::hidetime);
    type.Operation("Show", &AutoHideUI::Show).Operation("Hide", &AutoHideUI::Hide);
}

void AutoHideUI::Show() {
    tween.Kill();
    tween = Fade(*canvasGroup, 1, showtime);
}

void AutoHideUI::Hide() {
    tween.Kill();
    // InExpo hardly changes at first, so the group stays readable for most of hidetime and then
    // drops away.
    tween = Fade(*canvasGroup, 0, hidetime).Ease(Ease::InExpo);
}
