/*
 * Builds the sequence for each toast style. `PlayStyle` picks one, and the builders set the
 * starting state at once and then return the motion, to whose completion `Show` ties the toast's
 * end. The slamming and flying styles share `Slam`, and add their colour, fade or flight to its
 * sequence.
 */
#include "engine/widgets/WidgetTweens.h"
#include "ui/motion/Pop.h"
#include "ui/panels/PlayerBar.h"
#include "ui/panels/ScreenAnswers.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/FloatUI.h"
#include "ui/toasts/UIMsgText.h"

namespace {

constexpr Color gold{1, 0.8f, 0, 1};

Tween Rise(TweenTarget target, float height, float seconds) {
    return MoveAnchoredY(target, height, seconds).Relative();
}

PlayerBar& Bar() {
    return ScreenAnswers::Get().playerBar();
}

void ArriveAtLevel() {
    Bar().AddXp(1);
}

void ArriveAtStamina() {
    Bar().AddStamina();
    Bar().SetUpdateStamina(true);
}

}  // namespace

Sequence UIMsgText::PlayStyle() {
    switch (style) {
    case EMsgStyle::Style1: return Drift();
    case EMsgStyle::Style2: return SlamAboveParent();
    case EMsgStyle::Style3: return SlamAndRise();
    case EMsgStyle::Style4: return Grow();
    // There is no motion to wait for, so this leaves the switch and returns an empty sequence.
    case EMsgStyle::Style5: rectTransform->SetAnchoredPosition({0, -30}); break;
    case EMsgStyle::Style6: return FadeInAndOut();
    case EMsgStyle::Style7: return Blink();
    case EMsgStyle::Style8: return FlyInto(*Bar().levelImage, ArriveAtLevel);
    case EMsgStyle::Style9: return FlyInto(*Bar().staminaImage, ArriveAtStamina);
    }
    return {};
}

Sequence UIMsgText::Drift() {
    // The rise moves the text inside the toast, so a reused toast has to be put back first.
    msgText->Rectangle().SetAnchoredPosition({0, 0});
    Rise(msgText, 80, 3).Ease(Ease::InExpo).Unscaled();  // Outside the sequence, which must not wait for it.
    // The sequence alone decides when the toast ends: with `time` at 1 that is after 1.5 seconds,
    // halfway through the rise.
    return NewSequence().Unscaled().Insert(time, Fade(*canvasGroup, 0, 0.5f));
}

Sequence UIMsgText::Slam() {
    // Starts at double size and shrinks to normal while rising 30 units from wherever the caller
    // has placed it.
    rectTransform->Object().SetLocalScale(2);
    return NewSequence()
        .Insert(0, Scale(rectTransform, 1, 0.3f).Ease(NamedCurve("outback2")))
        .Insert(0, Rise(rectTransform, 30, 0.3f).Ease(NamedCurve("outback")));
}

Sequence UIMsgText::SlamInGold() {
    // Set before the tint is made, so that the text starts gold and turns white during the slam.
    msgText->SetColor(gold);
    return Slam().Insert(0, Tint(*msgText, Color::white, 0.15f).Ease(Ease::InQuad));
}

Sequence UIMsgText::SlamAboveParent() {
    // Together with the 30 units of `Slam`, the toast comes to rest at 60.
    rectTransform->SetAnchoredPosition({0, 30});
    return SlamInGold().Insert(time, Fade(*canvasGroup, 0, 0.2f));
}

Sequence UIMsgText::SlamAndRise() {
    // Undoes the rise of 20 that an earlier use left on the text.
    msgText->Rectangle().SetAnchoredPosition({0, 0});
    return SlamInGold().Insert(time, Rise(msgText, 20, 0.3f)).Insert(time, Fade(*canvasGroup, 0, 0.3f));
}

Sequence UIMsgText::Grow() {
    rectTransform->Object().SetLocalScale(0);
    return NewSequence()
        .Insert(0, Scale(rectTransform, 1, 0.3f).Ease(NamedCurve("outback")))
        .Insert(time, Fade(*canvasGroup, 0, 0.2f));
}

Sequence UIMsgText::FadeInAndOut() {
    // Overrides the full alpha that `Show` has just set, so there is something to fade in from.
    canvasGroup->alpha = 0;
    return NewSequence()
        .Unscaled()
        .Insert(0, MoveLocalY(rectTransform, 2, 0.3f).Relative())
        .Insert(0, Fade(*canvasGroup, 1, 0.1f))
        .Insert(time, Fade(*canvasGroup, 0, 0.1f));
}

Sequence UIMsgText::Blink() {
    // Six legs of 0.1 seconds make three flashes, and the pause brings the total to one second.
    // `time` plays no part here.
    return NewSequence().Unscaled().Append(Tint(*msgText, Color::white, 0.1f).Yoyo(6)).AppendInterval(0.4f);
}

Sequence UIMsgText::FlyInto(const Image& icon, std::function<void()> arrive) {
    return Slam()
        .Unscaled()
        .Insert(0, Tint(*msgText, Color::white, 0.15f).Yoyo(2))
        .Insert(0.7f, MoveLocal(rectTransform, FlyTarget(icon, *Object().Parent()), 0.4f))
        .Insert(1, Fade(*canvasGroup, 0, 0.1f))
        .AppendCallback([arrive] {
            // Runs after the flight, so the bar changes when the toast reaches it. The shared mask
            // is switched off then too.
            arrive();
            UIManager::Instance().mask->Object().SetActive(false);
        });
}
