/*
 * Plays a costume fragment's entry and then counts the fragment. UpdateView fills in the texts and
 * pictures, shows the count from before this reward, and lets ShowItem put the entry on a
 * sequence. The step to the new count is appended behind that entry, and touches are accepted when
 * the whole sequence completes. CheckItemNum draws both counts, so the arrow, the bar's colour and
 * the remark can change at the second one.
 */
#include "screens/rewards/UIRewardCostume.h"

#include "actors/avatar/Avatars.h"
#include "core/base/Lookup.h"
#include "core/rules/Costumes.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/widgets/WidgetTweens.h"
#include "run/camera/UIWorldManager.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"

AUTHORABLE(UIRewardCostume);
AUTHORABLE(UIRewardUpgradeCostume);

namespace {

constexpr float itemRise = 70;
constexpr float countDelay = 0.15f;  ///< From the end of the entry until the new fragment is counted.

}  // namespace

void UIRewardCostume::Describe(Type<UIRewardCostume>& type) {
    using C = UIRewardCostume;
    type.Base<UIRewardItemBase>().Required("itemTransform", &C::itemTransform).Field("itemGroup", &C::itemGroup);
    type.Required("numTransform", &C::numTransform).Required("numGroup", &C::numGroup);
    type.Required("rewardVertexAnim", &C::rewardVertexAnim).Required("rewardText", &C::rewardText);
    type.Required("nameText", &C::nameText).Required("numText", &C::numText).Required("commentText", &C::commentText);
    type.Required("flashMask", &C::flashMask).Required("tierImage", &C::tierImage).Required("itemImage", &C::itemImage);
    type.Required("arrowImage", &C::arrowImage).Required("fillImage", &C::fillImage);
    type.Required("glowColors", &C::glowColors);
    type.Required("colorUnfilled", &C::colorUnfilled).Required("colorFilled", &C::colorFilled);
}

void UIRewardCostume::UpdateView() {
    UIRewardItemBase::UpdateView();
    UIWorldManager::Instance().rewardPS->Play();
    const ResAvatar* row = Res::Instance().resAvatarData->Get(AvatarID());
    const CostumeData* record = Lookup(*RuntimeData::Instance().costumeDict, AvatarID());
    // Both the table row and the player's record are needed from here on, so this check has to
    // stay ahead of their first use.
    if (!row || !record) return ShowNothing();

    rewardText->SetText(MyDebug::Text(record->count <= 1 ? "costumeunlocked" : "costumeget"));
    itemImage->SetSprite(MyDebug::GetAvatarSprite(row->id));
    nameText->SetText(MyDebug::Localised(row->names));
    // Upgrade ids count from 1 and the colours from 0, so id 3 takes glowColors[2]. An id outside
    // the list leaves the image's colour as it is.
    if (const Color* glow = Entry(glowColors, row->upgradeid - 1, "glowColors of " + Object().name))
        tierImage->SetColor(*glow);

    const int needed = MyDebug::GetUpgradeCostumeCount(row->id);
    // The record already includes this fragment, so the old count is found by subtraction. With 3
    // recorded and 5 needed, the card opens on "2/5" and then goes to "3/5".
    const int before = record->count - AvatarNum();
    const auto showCount = [=, this, level = record->level](int count) {
        CheckItemNum(AvatarID(), count, needed, before, level);
    };
    showCount(before);
    const Sequence sequence = NewSequence().OnComplete([this] { isReady = true; });
    ShowItem(sequence, 0);
    // This runs after UpdateView has returned, so it keeps copies of showCount and before. From a
    // start of 0 the entry's last tween ends at 0.6 + 0.3 = 0.9 seconds, which puts the new count
    // at 1.05.
    sequence.AppendInterval(countDelay).AppendCallback([=, this] { showCount(before + AvatarNum()); });
}

/// Without its costume the card stays blank, and any touch closes it.
void UIRewardCostume::ShowNothing() {
    PoseForEntry();
    // The base's UpdateView has cleared this flag and no sequence runs here to set it, so without
    // this line no touch could close the card.
    isReady = true;
}

void UIRewardCostume::CheckItemNum(int avatarid, int curr, int upgradeCount, int before, int level) {
    const bool isFilled = curr >= upgradeCount;
    // Holds just for the very first fragment of a costume still at level 0: on the old count of 0
    // it fails, on the new count of 1 it may pass. If that count also fills the bar, the upgrade
    // remark wins.
    const bool completesSet = curr >= 1 && before == 0 && level == 0 && MyDebug::IsAvatarSetUnlocked(avatarid);
    arrowImage->SetColor(isFilled ? colorFilled : Color::clear);
    fillImage->SetColor(isFilled ? colorFilled : colorUnfilled);
    commentText->SetText(isFilled ? MyDebug::Text("canupgrade") : completesSet ? MyDebug::Text("setunlocked") : "");
    numText->SetText(Format("{0}/{1}", curr, upgradeCount));
}

void UIRewardCostume::PoseForEntry() {
    rewardText->SetAlpha(0.3f);
    rewardText->Object().SetLocalScale(0);
    // Starts below its place by exactly the distance that ShowItem moves it up, so it ends at 0.
    // Change both together.
    itemTransform->SetAnchoredPosition({0, -itemRise});
    itemTransform->Object().SetLocalRotation({0, 70, 35});
    itemTransform->Object().SetLocalScale(0);
    flashMask->SetColor(Color::white);
    flashMask->Object().SetLocalScale(1);
    numGroup->alpha = 0;
    numTransform->Object().SetLocalScale(2);
}

void UIRewardCostume::ShowItem(Sequence sequence, float start) {
    PoseForEntry();
    rewardVertexAnim->SetEnabled(true);
    const Easing outback = NamedCurve("outback");
    sequence.Insert(start, Fade(*rewardText, 1, 0.1f)).Join(Scale(rewardText, 1, 0.35f).Ease(outback));
    // The move is relative and relies on PoseForEntry having just reset the position. Width takes
    // 0.1 seconds longer than height, so the piece stretches as it springs open.
    sequence.Insert(start + 0.2f, MoveAnchoredY(itemTransform, itemRise, 0.4f).Relative().Ease(outback))
        .Join(ScaleX(itemTransform, 1, 0.5f).Ease(outback))
        .Join(ScaleY(itemTransform, 1, 0.4f).Ease(outback))
        .Join(Rotate(itemTransform, Vec3{0, 0, 0}, 0.3f).Ease(Ease::Linear));
    sequence.Insert(start + 0.45f, Fade(*flashMask, 0, 0.1f).OnStart([] { SoundManager::Instance().Play("reward"); }))
        .Join(Scale(flashMask, 2, 0.1f));
    sequence.Insert(start + 0.6f, Fade(*numGroup, 1, 0.05f)).Join(Scale(numTransform, 1, 0.3f).Ease(outback));
}
