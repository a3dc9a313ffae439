#pragma once

#include "engine/widgets/Label.h"

/// Counts down to 1 in real time, with a pop and a tick for each number.
class Countdown : public Behaviour {
public:
    static void Describe(Type<Countdown>& type);

    /// Shows a number every `step` seconds, then calls back and goes blank. An earlier count runs on beside it.
    void Do(int count, std::function<void()> callback, float startDelay, float step);
    /// Ends the latest count without its callback. The number stays.
    void Stop() { countSequence.Kill(); }
    bool IsCounting() const { return countSequence.IsPlaying(); }

    Ref<Label> text;

private:
    void ShowNumber(int number);

    Ref<RectTransform> rectTransform;
    Sequence countSequence;
};
