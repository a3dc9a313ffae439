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

void HPManager::ShowUpPre() {
    for (int i = 0; i < std::ssize(hearts); ++i) {
        hearts[i]->Object().SetActive(i < TheHero().MaxHp());
        heartTransforms.at(i)->Object().SetLocalScale(0);
        heartImages.at(i)->SetSprite(heartFullSprite);
        heartImages.at(i)->SetColor(Color());
    }
}

void HPManager::ShowUp() {
    ShowUpPre();
    const Sequence sequence = NewSequence().Unscaled();
    for (int i = 0; i < std::min<int>(std::ssize(hearts), TheHero().MaxHp()); ++i)
        sequence.Insert(i * showupInterval, Scale(heartTransforms[i], 1, showupDuration).Ease(curve));
}

void HPManager::OnPlayerHurt(int damage, int currhp) {
    for (int i = std::max(currhp, 0); i < std::min<int>(std::ssize(hearts), currhp + damage); ++i) {
        heartImages.at(i)->SetSprite(heartEmptySprite);
        Scale(heartTransforms.at(i), lossScale, lossTime);
        Fade(*heartImages[i], 0, lossTime);
    }
    RectTransform* row = rectTransform.Get();
    Shake(
        *row, [row] { return row->AnchoredPosition(); }, [row](Vec2 at) { row->SetAnchoredPosition(at); }, shakeTime,
        shake)
        .Ease(Ease::OutQuad);
}
