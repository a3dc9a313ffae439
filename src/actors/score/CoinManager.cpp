/*
 * Polls the hero's coins each frame and rewrites the counter only when the number has changed.
 */
#include "actors/score/CoinManager.h"

#include "actors/hero/PlayerController.h"
#include "engine/content/Type.h"
#include "engine/text/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "run/flow/GameManager.h"

namespace {
constexpr float roomBesideNumber = 17;
}

AUTHORABLE(CoinManager);

void CoinManager::Describe(Type<CoinManager>& type) {
    type.Required("coinText", &CoinManager::coinText)
        .Required("rectTransform", &CoinManager::rectTransform)
        .Field("coinImage", &CoinManager::coinImage);
}

void CoinManager::OnCreate() {
    Singleton::OnCreate();
    if (rectTransform) defaultPos = rectTransform->AnchoredPosition();
}

void CoinManager::OnFrame() {
    const Ref<PlayerController> hero = CurrentHero();
    // An empty currcoin differs from 0, so a hero without coins still gets a first "0" drawn.
    if (!hero || hero->Coins() == currcoin) return;
    // Stored before the label is checked, so Coins() stays current without a label.
    currcoin = hero->Coins();
    if (!coinText) return;
    coinText->SetText(FormatNumber(*currcoin, "n0"));
    rectTransform->SetWidth(coinText->PreferredWidth() + roomBesideNumber);
}
