/*
 * Fills and animates the card of the hero selected on the home screen. UpdateView shows the hero
 * through ShowSelectedHero and then plays the entrance, while other callers can refresh the card
 * without it. Whether the hero is unlocked decides between the start, upgrade and ability buttons
 * and the purchase button with its price. Two animations are kept, `sequence` for the entrance and
 * `refusal` for the answer to a locked start, and each is ended before it begins again.
 */
#include "screens/home/UIHomeHeroInfo.h"

#include "core/base/Lookup.h"
#include "core/rules/Heroes.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Format.h"
#include "engine/widgets/WidgetTweens.h"
#include "run/camera/SimpleCameraController.h"
#include "screens/home/Cues.h"
#include "screens/home/UIHome.h"
#include "ui/motion/Pop.h"
#include "ui/text/GlyphVertex.h"

AUTHORABLE(UIHomeHeroInfo);

namespace {

constexpr float notchWidth = 40;

}  // namespace

void UIHomeHeroInfo::Describe(Type<UIHomeHeroInfo>& type) {
    using I = UIHomeHeroInfo;
    type.Required("profile", &I::profile).Required("left", &I::left).Required("leftBg", &I::leftBg);
    type.Required("profileImage", &I::profileImage).Required("profileShadow", &I::profileShadow);
    type.Required("heroNameText", &I::heroNameText).Required("heroNameVertex", &I::heroNameVertex);
    type.Required("skillNameText", &I::skillNameText).Required("skillImage", &I::skillImage);
    type.Required("skillSprites", &I::skillSprites);
    type.Required("startBtn", &I::startBtn).Required("upgradeBtn", &I::upgradeBtn);
    type.Required("abilityBtn", &I::abilityBtn).Required("abilityBtnText", &I::abilityBtnText);
    type.Required("enabledTextMat", &I::enabledTextMat).Required("disabledTextMat", &I::disabledTextMat);
    type.Required("purchaseBtn", &I::purchaseBtn).Required("purchaseNewMark", &I::purchaseNewMark);
    type.Required("unlockText", &I::unlockText).Required("purchaseVertex", &I::purchaseVertex);
    type.Required("unlockPriceText", &I::unlockPriceText).Required("purchasePriceVertex", &I::purchasePriceVertex);
}

void UIHomeHeroInfo::UpdateView() {
    if (SimpleCameraController::Instance().iPhoneX) ClearNotch();
    // Without a hero row there is nothing to bring in, so the entrance is skipped.
    if (ShowSelectedHero()) PlayIntro();
}

void UIHomeHeroInfo::ClearNotch() {
    const Rect offsets = leftBg->Offsets();
    // The background reaches 40 units past its anchors on both sides and keeps its height. The
    // offsets are set, not added to, so repeated calls do not widen it further.
    leftBg->SetOffsets({{-notchWidth, offsets.min.y}, {notchWidth, offsets.max.y}});
}

bool UIHomeHeroInfo::ShowSelectedHero() {
    const int index = UIHome::Instance()->CurrSelect();
    const ResCharacter* hero = Res::Instance().resCharacterData->GetByIndex(index);
    if (!hero) {
        Log::Error("no available res character");
        return false;
    }
    // Completing a running refusal restores the button settings that it changed. This must come
    // before ShowButtons, or its callback would later alter the start button of the hero shown
    // next.
    refusal.Complete();
    ShowProfile(*hero);
    // The sprites share the hero table's index. If there is no sprite at this index, the previous
    // image stays.
    if (const Sprite* skill = Entry(skillSprites, index, "skillSprites of " + Object().name))
        skillImage->SetSprite(*skill);
    const bool isUnlocked = MyDebug::IsCharacterUnlocked(hero->id);
    ShowButtons(isUnlocked);
    // An unlocked hero's purchase button is hidden, so its price is left alone.
    if (!isUnlocked) ShowPrice(hero->coinprice);
    return true;
}

void UIHomeHeroInfo::ShowProfile(const ResCharacter& hero) {
    const Sprite portrait = Res::Instance().GetSprite(hero.configname);
    profileImage->SetSprite(portrait);
    profileShadow->SetSprite(portrait);
    heroNameText->SetText(MyDebug::Localised(hero.names));
    heroNameVertex->isInited = false;
    skillNameText->SetText(MyDebug::Localised(hero.skillnames));
}

void UIHomeHeroInfo::ShowButtons(bool isUnlocked) {
    startBtn->SetEnabled(isUnlocked);
    upgradeBtn->Object().SetActive(isUnlocked);
    abilityBtn->Object().SetActive(isUnlocked);
    purchaseBtn->Object().SetActive(!isUnlocked);

    // The ability button needs an unlocked hero and a high enough player level. With a minimum of
    // 5, a player at level 4 sees it greyed out rather than missing.
    const bool hasAbilities = isUnlocked && RuntimeData::Instance().level >= MyDebug::Hardcode("abilityminlevel");
    abilityBtn->SetEnabled(hasAbilities);
    abilityBtnText->SetStyle(hasAbilities ? enabledTextMat : disabledTextMat);
}

void UIHomeHeroInfo::ShowPrice(int price) {
    unlockPriceText->SetText(FormatNumber(price, "n0"));
    purchaseVertex->isInited = purchasePriceVertex->isInited = false;
    // Having exactly the price is enough: 500 coins mark a hero that costs 500.
    purchaseNewMark->SetActive(RuntimeData::Instance().coin >= price);
}

void UIHomeHeroInfo::PlayIntro() {
    // An entrance still running is stopped first, so that it cannot move the parts while they are
    // put back at their starting places.
    sequence.Kill();
    profile->SetAnchoredPosition({-300, 0});
    left->Object().SetLocalScale({1, 0});
    // The start button stays off until it has grown to full size. The qualified calls, here and in
    // `allowStart`, use the base class's switch, not the SetEnabled that ShowButtons calls for a
    // locked hero.
    startBtn->Component::SetEnabled(false);
    startBtn->Object().SetLocalScale(0);

    const Easing outback = NamedCurve("outback");
    const auto allowStart = [this] { startBtn->Component::SetEnabled(true); };
    // The parts overlap: the profile slides in from 0 to 0.4 seconds, the left side opens from 0.1
    // to 0.25, and the start button grows from 0.2 to 0.5, when it begins to respond.
    sequence = NewSequence()
                   .Insert(0, MoveAnchoredX(profile, 0, 0.4f).Ease(Ease::OutBack))
                   .Insert(0.1f, ScaleY(left, 1, 0.15f).Ease(outback))
                   .Insert(0.2f, Scale(startBtn, 1, 0.3f).Ease(outback).OnComplete(allowStart));
}

void UIHomeHeroInfo::PulseButtons() {
    for (const Ref<TouchButton>& button : {startBtn, upgradeBtn, abilityBtn}) PulseMasks(button->masks);
}

void UIHomeHeroInfo::RefuseStart() {
    // On a repeated tap this finishes the earlier blink, so the text is back in its own colour
    // before the next one starts from it. It must precede the settings below, because the earlier
    // callback resets them.
    refusal.Complete();
    startBtn->SetEnabledImplementation(false);
    // While the text blinks, the purchase button pops every 0.1 seconds to draw the eye.
    purchaseBtn->needIdlePop = true;
    purchaseBtn->idlePopInterval = 0.1f;
    // The callback has to undo each setting made above. It puts back fixed values, no idle pop and
    // an interval of 1, rather than whatever was there before.
    refusal = PointOutCondition(*unlockText).OnComplete([this] {
        startBtn->SetEnabledImplementation(true);
        purchaseBtn->needIdlePop = false;
        purchaseBtn->idlePopInterval = 1;
    });
}
