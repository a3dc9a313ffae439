/*
 * Shows coin values as ready-made effects and other texts through a label template. A text travels
 * through currText and currColor, which the spawned FloatTextController copies as it appears.
 */
#include "actors/score/FloatText.h"

#include "actors/hero/PlayerController.h"
#include "engine/content/Type.h"
#include "engine/text/Format.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Label.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "sound/SoundManager.h"

AUTHORABLE(FloatText);

void FloatText::Describe(Type<FloatText>& type) {
    type.Field("scoreColors", &FloatText::scoreColors).Required("textTemplate", &FloatText::textTemplate);
}

void FloatText::AddScore(int score, Vec2 pos, const std::string& audioname, float pitch, float delay) {
    // The routine calls back without a delay, so the second pass goes straight to the effect.
    if (delay > 0) return StartRoutine(AddScoreLater(score, pos, audioname, pitch, delay));
    SpawnEffect(Format("CoinUp{0}", score), pos);
    // The hero's pitch is asked for only when a sound will play, and after any delay.
    if (!audioname.empty())
        SoundManager::Instance().Play(audioname, pitch == 0 ? TheHero().GetPickupPitch() : pitch, false);
}

// Takes the sound's name by value, since the routine outlives the caller's string.
Routine FloatText::AddScoreLater(int score, Vec2 pos, std::string audioname, float pitch, float delay) {
    co_await Wait::RealSeconds(delay);
    AddScore(score, pos, audioname, pitch);
}

void FloatText::AddScore(int score, Vec2 pos) {
    // Score 1 takes the first colour. With three colours, 0 and 4 are both white.
    const bool hasColor = score >= 1 && score <= std::ssize(scoreColors);
    Add(Format("+{0}", score), pos, hasColor ? scoreColors[score - 1] : Color::white);
}

void FloatText::Add(std::string text, Vec2 pos, Color color) {
    // Must be set before the spawn, because the new label reads both values in OnSpawned.
    currText = std::move(text);
    currColor = color;
    Pool::Named("FloatUI").Spawn(textTemplate, pos);
}

AUTHORABLE(FloatTextController);

void FloatTextController::Describe(Type<FloatTextController>& type) {
    type.Required("text", &FloatTextController::text)
        .Field("offsetY", &FloatTextController::offsetY)
        .Field("duration", &FloatTextController::duration)
        .Operation("Despawn", &FloatTextController::Despawn);
}

void FloatTextController::OnSpawned() {
    text->SetText(FloatText::Instance().currText);
    text->SetColor(FloatText::Instance().currColor);
}

void FloatTextController::OnFrame() {
    // Covers offsetY in each duration: 0.5 over 0.5 seconds is 1 unit per second.
    Object().Translate({0, offsetY * Time::UnscaledDelta() / duration});
}

void FloatTextController::Despawn() {
    ::Despawn(Object());
}
