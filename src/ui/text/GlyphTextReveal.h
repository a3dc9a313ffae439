#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"

/// Types out its object's label in real time, to the sound of its object's audio source.
class GlyphTextReveal : public Behaviour {
public:
    static void Describe(Type<GlyphTextReveal>& type);

    float revealSpeed = 20;       ///< Characters a second; English goes twice as fast.
    bool hasTextChanged = false;  ///< Set it after changing the text, to start again.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Restart();

    Ref<Label> label;
    Ref<AudioSource> voice;
    int totalVisibleCharacters = 0;
    int visibleCount = 0;
    float count = 0;
    float delayTimer = 0;
};
