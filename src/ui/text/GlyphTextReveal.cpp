/*
 * Reveals a label's characters at a steady rate while a sound plays. Each frame takes exactly one
 * branch: restart, wait out the short delay, reveal, or stop the sound. Nothing is hidden or typed
 * until `hasTextChanged` is set, because the total starts at zero.
 */
#include "ui/text/GlyphTextReveal.h"

#include "core/state/RuntimeData.h"
#include "core/text/Translations.h"
#include "sound/SoundManager.h"

AUTHORABLE(GlyphTextReveal);

namespace {

constexpr float startDelay = 0.1f;

}  // namespace

void GlyphTextReveal::Describe(Type<GlyphTextReveal>& type) {
    type.Field("revealSpeed", &GlyphTextReveal::revealSpeed).Field("hasTextChanged", &GlyphTextReveal::hasTextChanged);
}

void GlyphTextReveal::OnCreate() {
    label = Object().Need<Label>();
    voice = Object().Need<AudioSource>();
}

void GlyphTextReveal::OnStart() {
    if (RuntimeData::Instance().lang == LanguageIndex::english) revealSpeed *= 2;
}

void GlyphTextReveal::Restart() {
    hasTextChanged = false;
    // The length is read once here, so text that is replaced without setting the flag keeps the
    // old total.
    totalVisibleCharacters = label->CharacterCount();
    label->visibleCharacters = visibleCount = 0;
    count = 0;
    delayTimer = startDelay;
}

void GlyphTextReveal::OnFrame() {
    if (hasTextChanged) {
        Restart();
    } else if (delayTimer > 0) {
        delayTimer -= Time::UnscaledDelta();
        if (delayTimer <= 0) SoundManager::Instance().PlaySound(*voice);
    } else if (visibleCount < totalVisibleCharacters) {
        // The fraction is kept between frames. At speed 20 and 0.016 seconds a frame, `count` goes
        // 0.32, 0.64, which rounds to 0 and then 1 character.
        count += revealSpeed * Time::UnscaledDelta();
        label->visibleCharacters = visibleCount = std::min(RoundToInt(count), totalVisibleCharacters);
    } else if (voice->IsPlaying()) {
        SoundManager::Instance().StopSound(*voice);
    }
}
