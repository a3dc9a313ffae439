/*
 * Clears the loading panel's paused flag when the toggle is on, and otherwise fades a reminder in
 * and out.
 */
#include "screens/loading/StartButton.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/panels/UILoading.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(StartButton);

void StartButton::Describe(Type<StartButton>& type) {
    type.Required("loading", &StartButton::loading)
        .Required("toggle", &StartButton::toggle)
        .Required("msg", &StartButton::msg)
        .Operation("Check", &StartButton::Check);
}

void StartButton::Check() {
    if (!toggle->IsOn()) return Remind();
    loading->paused = false;
    Object().Need<TouchButton>().SetEnabled(false);
}

void StartButton::Remind() {
    constexpr float fadeTime = 0.2f;
    constexpr float readingTime = 2;
    // A second press 1.5 seconds after the first would otherwise meet the old fade-out half a
    // second into the new reminder.
    msgTween.Kill();
    msg->alpha = 0;
    msgTween = NewSequence().Insert(0, Fade(*msg, 1, fadeTime)).Insert(readingTime, Fade(*msg, 0, fadeTime));
}
