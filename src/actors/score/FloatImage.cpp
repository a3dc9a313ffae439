/*
 * Spawns one of two pictures on request; each then places itself by the hero every frame until it
 * is despawned.
 */
#include "actors/score/FloatImage.h"

#include "actors/hero/PlayerController.h"
#include "engine/content/Type.h"
#include "engine/pool/Pool.h"
#include "run/flow/GameManager.h"

namespace {
constexpr float heroFootOffset = 0.5f;
}

AUTHORABLE(FloatImage);

void FloatImage::Describe(Type<FloatImage>& type) {
    type.Required("imageDownTemplate", &FloatImage::imageDownTemplate)
        .Required("imageUpTemplate", &FloatImage::imageUpTemplate);
}

void FloatImage::AddDown(Vec2 pos) {
    Pool::Named("FloatUI").Spawn(imageDownTemplate, pos);
}

void FloatImage::AddUp(Vec2 pos) {
    Pool::Named("FloatUI").Spawn(imageUpTemplate, pos);
}

AUTHORABLE(FloatImageController);

void FloatImageController::Describe(Type<FloatImageController>& type) {
    type.Field("offsetY", &FloatImageController::offsetY)
        .Field("duration", &FloatImageController::duration)
        .Operation("Despawn", &FloatImageController::Despawn);
}

void FloatImageController::OnFrame() {
    const SceneObject& hero = TheHero().Object();
    // A hero with a negative vertical scale is upside down, so its feet are above its centre.
    const float feet = hero.LocalScale().y > 0 ? -heroFootOffset : heroFootOffset;
    timer += Time::UnscaledDelta();
    // Worked out afresh from the hero's position, so the drift does not add up. With both fields
    // at 0.5, a timer of 0.25 gives a drift of 0.25.
    Object().SetPosition(hero.Position() + Vec2(0, feet + Lerp(0.0f, offsetY, timer / duration)));
}

void FloatImageController::Despawn() {
    ::Despawn(Object());
}
