#pragma once

#include "engine/widgets/Label.h"

/// A banner whose words fly in one after another, rest and twinkle, and fly on. It runs in game time.
class SlideText : public Behaviour {
public:
    static void Describe(Type<SlideText>& type);

    /// `interval` is the gap between words. A `dir` of -1 travels from right to left, and 1 the other way.
    static void Show(std::string_view text, SceneObject& parent, bool showMask = true, float interval = 20,
                     float dir = -1);
    /// A banner that is laid out but does not move.
    static SlideText& Spawn(std::string_view text, float interval, SceneObject& parent);

    /// Gives each word a label and centres the sentence. Words beyond the labels share the last one.
    void UpdateView(std::string_view text, float interval);
    void Move(Sequence sequence, float distance, float atPos);
    void Twinkle(Sequence sequence, float atPos);
    void Despawn();

private:
    Ref<RectTransform> rectTransform;
    std::vector<Ref<Label>> words;
    int wordNum = 0;
    float length = 0;
};
