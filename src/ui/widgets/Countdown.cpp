/*
 * Builds one unscaled sequence that pops the text once per step and sets each number as its pop
 * begins.
 */
#include "ui/widgets/Countdown.h"

#include "sound/SoundManager.h"

AUTHORABLE(Countdown);

void Countdown::Describe(Type<Countdown>& type) {
    type.Required("text", &Countdown::text).Required("rectTransform", &Countdown::rectTransform);
}

void Countdown::Do(int count, std::function<void()> callback, float startDelay, float step) {
    // Keeps the text out of sight until the first pop.
    rectTransform->Object().SetLocalScale(0);
    countSequence = NewSequence().Unscaled();
    if (count > 0) countSequence.Insert(startDelay, Scale(rectTransform, 1, step).Ease(Ease::OutElastic).Loops(count));
    for (int i = 0; i < count; ++i)
        countSequence.InsertCallback(startDelay + static_cast<float>(i) * step, [=, this] { ShowNumber(count - i); });
    countSequence.OnComplete([this, callback] {
        if (callback) callback();
        text->SetText("");
    });
}

void Countdown::ShowNumber(int number) {
    text->SetText(std::to_string(number));
    SoundManager::Instance().Play("countdown");
}
