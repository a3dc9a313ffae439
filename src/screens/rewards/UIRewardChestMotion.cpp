/*
 * Holds the chest's movements: the entrance, in which it drops and bounces while the text and
 * buttons follow, and the opening, which ends by calling `DoNext`. Both place tweens at fixed
 * times on a sequence, so a changed duration may require moving its neighbours.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Shake.h"
#include "engine/widgets/WidgetTweens.h"
#include "screens/rewards/UIRewardChest.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/Highlights.h"

namespace {

constexpr Vec2 squashed{1.4f, 0.6f};
constexpr Vec2 stretched{1, 1.1f};
constexpr float bounceHeight = 30;

auto Playing(const char* sound) {
    return [sound] { SoundManager::Instance().Play(sound); };
}

}  // namespace

void UIRewardChest::ShowItem(Sequence entry, float start) {
    const Easing outback = NamedCurve("outback");
    DropChest(entry, start);

    RectTransform& words = descText->Rectangle();
    // Starts one screen width to the left and keeps its height, as only x is animated.
    words.SetAnchoredPosition({-UIManager::Instance().rootTransform->Width(), words.AnchoredPosition().y});
    entry.Insert(start + 0.1f, MoveAnchoredX(words, 0, 0.3f).Ease(outback));

    for (const Ref<TouchButton>& button : {chestBtn, noCostBtn}) {
        // Copies the reference, because the flare runs long after the loop variable is gone.
        const auto flare = [button] { MyDebug::HighlightMasks(button->masks, 0, 0.3f, 1, "", false); };
        button->Object().SetLocalScale(0);
        entry.Insert(start + 0.3f, Scale(button, 1, 0.2f).Ease(outback).OnStart(flare));
    }
}

void UIRewardChest::DropChest(Sequence entry, float start) {
    // The last tween leaves the chest stretched to 1.1, so its scale is put back at the end.
    const auto settle = [this] { chestTransform->Object().SetLocalScale(1); };
    chestRoot->SetAnchoredPosition({0, UIManager::Instance().rootTransform->Height()});
    // The squash starts at 0.17, just before the fall ends at 0.2. The stretch follows at 0.22,
    // together with a hop of 30 up and back.
    entry.Insert(start, MoveAnchoredY(chestRoot, 0, 0.2f).Ease(Ease::InOutQuad).OnStart(Playing("chestfall")))
        .Insert(start + 0.17f, Scale(chestTransform, squashed, 0.05f).OnStart(Playing("chestbounce")))
        .Insert(start + 0.22f, Scale(chestTransform, stretched, 0.05f))
        .Join(MoveAnchoredY(chestRoot, bounceHeight, 0.1f).Yoyo(2).OnComplete(settle));
}

void UIRewardChest::ShowOpen() {
    // Set at once, not when the lid opens, so that touches during the animation cannot buy again.
    isDone = true;
    const auto burst = [this] {
        chestTransform->Object().SetLocalScale(1);
        chestAnim->SetTrigger("Open");
        UIManager::Instance().Flash(0.4f, 0.75f);
    };
    // The chest squashes and shakes from 0.3 to 0.45 seconds, then bursts open; the next card
    // follows at 0.55.
    NewSequence()
        .Insert(0.3f, Scale(chestTransform, squashed, 0.15f))
        .Join(ShakePosition(chestTransform, 0.15f, {.strength = 9, .vibrato = 40}))
        .AppendCallback(burst)
        .InsertCallback(0.55f, [this] { DoNext(); });
}
