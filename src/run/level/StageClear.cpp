/*
 * Keeps the beam shrunk and clear from each spawn until the hero's body first enters the trigger,
 * then grows it once.
 */
#include "run/level/StageClear.h"

#include "core/tables/Res.h"
#include "engine/render/RendererTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "run/tiles/HeroContact.h"

AUTHORABLE(StageClear);

namespace {

constexpr float growTime = 0.3f;
constexpr float beamLength = 110;
constexpr float beamAlpha = 0.8f;

}  // namespace

void StageClear::Describe(Type<StageClear>& type) {
    type.Required("sr", &StageClear::sr);
}

void StageClear::OnSpawned() {
    isTriggered = false;
    sr->Object().SetLocalScale(0);
    sr->color.a = 0;
}

void StageClear::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsHeroBody(other)) return;
    isTriggered = true;
    const Curve outback = Res::Instance().GetCurve("outback");
    // Unscaled, so the beam takes its 0.3 seconds even during the stage's slow motion. The outback
    // curve shapes width and alpha, but not height.
    NewSequence()
        .Unscaled()
        .Join(ScaleY(sr, beamLength, growTime))
        .Join(ScaleX(sr, 1, growTime).Ease(outback))
        .Join(Fade(*sr, beamAlpha, growTime).Ease(outback));
}
