/*
 * Draws the hero's hit points as a row of hearts that pop in, then swell and fade as they are
 * lost. Three parallel lists hold each heart's group, transform and image, so one index stands for
 * the same heart in all of them. Enabling the component resets the row, and `ShowUp` resets it
 * again before it starts the pop-in.
 */
#include "actors/hero/HPManager.h"

#include "actors/hero/PlayerController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Shake.h"
#include "engine/widgets/WidgetTweens.h"
#include "run/flow/GameManager.h"

AUTHORABLE(HPManager);

namespace {

constexpr float lossScale = 2;
constexpr float lossTime = 0.4f;
constexpr float shakeTime = 0.5f;
constexpr ShakeSettings shake{.strength = 30, .vibrato = 50};

}  // namespace

void HPManager::Describe(Type<HPManager>& type) {
    type.Required("hearts", &HPManager::hearts).Required("heartImages", &HPManager::heartImages);
    type.Required("heartTransforms", &HPManager::heartTransforms).Required("rectTransform", &HPManager::rectTransform);
    type.Field("curve", &HPManager::curve);
    type.Field("showupInterval", &HPManager::showupInterval).Field("showupDuration", &HPManager::showupDuration);
    type.Required("heartFullSprite", &HPManager::heartFullSprite)
        .Required("heartEmptySprite", &HPManager::heartEmptySprite);
    type.Operation("ShowUp", &HPManager::ShowUp).Operation("OnPlayerHurt", &HPManager::OnPlayerHurt);
}

int HPManager::HeartCount() const {
    // The shortest list bounds the loops here, so an index below it is valid in all three.
    const auto count = std::min({std::ssize(hearts), std::ssize(heartTransforms), std::ssize(heartImages)});
    if (count < std::ssize(hearts)) Log::Error("{} has fewer heart transforms or images than hearts", Object().name);
    return static_cast<int>(count);
}

void HPManager::ShowUpPre() {
    const int count = HeartCount();
    for (int i = 0; i < count; ++i) {
        hearts[i]->Object().SetActive(i < TheHero().MaxHp());
        heartTransforms[i]->Object().SetLocalScale(0);
        heartImages[i]->SetSprite(heartFullSprite);
        heartImages[i]->SetColor(Color());
    }
}

void HPManager::ShowUp() {
    ShowUpPre();
    const Sequence sequence = NewSequence().Unscaled();
    const int count = std::min(HeartCount(), TheHero().MaxHp());
    // Heart `i` starts `i * showupInterval` seconds in: at the default 0.2 the third one starts
    // after 0.4.
    for (int i = 0; i < count; ++i)
        sequence.Insert(i * showupInterval, Scale(heartTransforms[i], 1, showupDuration).Ease(curve));
}

void HPManager::OnPlayerHurt(int damage, int currhp) {
    // With `currhp` 1 and `damage` 2, indices 1 and 2 are emptied. A hit that overshoots, say
    // `currhp` -1 and `damage` 3, starts at index 0 instead and empties 0 and 1.
    const int count = std::min(HeartCount(), currhp + damage);
    for (int i = std::max(currhp, 0); i < count; ++i) {
        heartImages[i]->SetSprite(heartEmptySprite);
        Scale(heartTransforms[i], lossScale, lossTime);
        Fade(*heartImages[i], 0, lossTime);
    }
    // The callbacks capture this pointer by value, since they run after this method has returned.
    RectTransform* row = rectTransform.Get();
    Shake(
        *row, [row] { return row->AnchoredPosition(); }, [row](Vec2 at) { row->SetAnchoredPosition(at); }, shakeTime,
        shake)
        .Ease(Ease::OutQuad);
}
