/*
 * Two coins that shoot upwards on spawning, with a quick swell and shrink; the body carries them
 * while a sequence drives their scale. CoinUp saves its effect for the end, RandCoinUp plays its
 * own at the start.
 */
#include "actors/score/CoinUp.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tweens.h"
#include "run/effects/Effects.h"
#include "run/effects/Flashes.h"

namespace {
constexpr float popScale = 1.5f;
constexpr Vec2 topOfLeap{0, 2};
constexpr float blink = 0.05f;
}  // namespace

AUTHORABLE(CoinUp);

void CoinUp::Describe(Type<CoinUp>& type) {
    type.Field("speed", &CoinUp::speed).Required("rb", &CoinUp::rb).Field("fxOnDespawned", &CoinUp::fxOnDespawned);
}

void CoinUp::OnSpawned() {
    rb->SetVelocity({0, speed});
    // Fixed at spawn, so the closing effect appears 2 above the start wherever the body has got to
    // by then.
    fxPos = Object().Position() + topOfLeap;
    NewSequence().Append(Scale(*this, popScale, 0.15f).Ease(Ease::OutElastic)).Append(Scale(*this, 1, 0.1f));
}

void CoinUp::OnDespawned() {
    if (fxOnDespawned) SpawnEffect(fxOnDespawned, fxPos);
}

AUTHORABLE(RandCoinUp);

void RandCoinUp::Describe(Type<RandCoinUp>& type) {
    type.Field("speed", &RandCoinUp::speed).Required("rb", &RandCoinUp::rb);
}

void RandCoinUp::OnSpawned() {
    rb->SetVelocity({0, speed});
    SpawnEffect("PickItem", Object().Position());
    // The flash starts once the swelling is over and lasts as long as the shrinking.
    NewSequence()
        .Append(Scale(*this, popScale, blink).Ease(Ease::OutElastic))
        .AppendCallback([this] { MyDebug::Flash(Object(), blink); })
        .Append(Scale(*this, 1, blink));
}
