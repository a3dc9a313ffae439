/*
 * Runs the hero screen, whose two faces, costumes and abilities, follow from `currTab`. That page
 * decides the avatar's animation, the backdrop behind it and whether the player bar is shown.
 * Opening builds avatar, room and lists and then selects the page; hiding restores the home scroll
 * and puts away the room, the bar and an open costume panel. The avatar stays until the next
 * opening replaces it.
 */
#include "screens/hero/UIHero.h"

#include "actors/avatar/AvatarController.h"
#include "actors/avatar/Avatars.h"
#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "run/flow/SceneChange.h"
#include "screens/costumes/UICostumeInfoEx.h"
#include "screens/hero/RoomScript.h"
#include "screens/home/UIHome.h"
#include "screens/home/UIHomeScroll.h"
#include "screens/player/UIPlayer.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "ui/widgets/UINewMark.h"

AUTHORABLE(UIHero);

void UIHero::Describe(Type<UIHero>& type) {
    using H = UIHero;
    type.Base<UIBase>().Required("avatarRoot", &H::avatarRoot);
    type.Required("tabPages", &H::tabPages).Required("pageTitles", &H::pageTitles);
    type.Required("tabs", &H::tabs).Required("tabIcons", &H::tabIcons).Required("tabMasks", &H::tabMasks);
    type.Required("tabActiveColor", &H::tabActiveColor).Required("tabInactiveColor", &H::tabInactiveColor);
    type.Required("costumeCountText", &H::costumeCountText).Required("abilityCountText", &H::abilityCountText);
    type.Required("costumeScrollView", &H::costumeScrollView).Required("costumeLayout", &H::costumeLayout);
    type.Required("costumeSetRoot", &H::costumeSetRoot).Required("costumeRoot", &H::costumeRoot);
    type.Required("attrRoot", &H::attrRoot).Required("costumeInfo", &H::costumeInfo).Required("newMark", &H::newMark);
    // `OnTab` also accepts a page number, as `OnShow` uses it, so the cast picks the overload that
    // takes an image.
    type.Operation("OnTab", static_cast<void (H::*)(Ref<Image>)>(&H::OnTab));
    type.Operation("OnBack", &H::OnBack).Operation("OnChest", &H::OnChest);
}

void UIHero::OnCreate() {
    UIBase::OnCreate();
    // Kept before a tab is selected. `front` requires at least one title.
    defaultTitleColor = pageTitles.front()->GetColor();
}

void UIHero::OnShow() {
    if (currTab == EHeroPage::Abilities) UIPlayer::Instance()->Show();
    UIHomeScroll::Instance()->SetAlpha(0);
    ShowAvatar();
    ShowRoom();
    UpdateLists();
    costumeScrollView->SetNormalizedPosition(1);
    // Selects the page the screen was left on, since `currTab` outlives hiding.
    OnTab(static_cast<int>(currTab));
}

void UIHero::ShowAvatar() {
    // The current hero may have changed since the last opening, and without this the old avatar
    // would stand beside the new one.
    if (avatarAnim) avatarAnim->Object().Destroy();
    avatarAnim = MyDebug::InstantiateSkelAnim(RuntimeData::Instance().currCharacterID, avatarRoot->Object(), true);
    if (avatarAnim) avatarAnim->skelanimator->Play(currTab == EHeroPage::Costumes ? "Idle" : "Run");
}

void UIHero::ShowRoom() {
    // Costumes have a room chosen by hero, while abilities share one room for whichever hero is
    // current.
    currRoom = currTab == EHeroPage::Costumes ? MyDebug::GetRoom(RuntimeData::Instance().currCharacterID.Get())
                                              : MyDebug::GetRoom("Room_ability");
    // Becomes null when there is no room, rather than keeping the script of the former one;
    // `UIAttrItemController` tests for that before it asks for a flash.
    currRoomScript = currRoom ? currRoom->Get<RoomScript>() : nullptr;
    if (currRoom) currRoom->SetActive(true);
}

void UIHero::UpdateLists() {
    UpdateAbilities();
    UpdateCostumes();
    Deselect();
}

void UIHero::OnHide(Sequence /*sequence*/) {
    UIHomeScroll::Instance()->SetAlpha(1);
    if (currRoom) currRoom->SetActive(false);
    // Mirrors `OnShow`: the bar is put away only on the page that brought it up.
    if (currTab == EHeroPage::Abilities) UIPlayer::Instance()->Hide();
    CloseCostumeInfo();
}

void UIHero::CloseCostumeInfo() {
    // With no costume chosen there is no panel to close.
    if (currCostume != noCostume) costumeInfo->OnClose(0);
}

void UIHero::SetAlpha(float value) {
    UIBase::SetAlpha(value);
    // The steps of a fade change nothing but the alpha. At exactly 1 the screen is fully back, so
    // the home scroll is hidden again and the lists are brought up to date, which also clears the
    // selection.
    if (value != 1) return;
    UIHomeScroll::Instance()->SetAlpha(0);
    UpdateLists();
}

void UIHero::OnBack() {
    // Hiding comes first, and the broadcast last, so listeners hear of it after the home screen
    // has been told to show.
    Hide();
    UIHome::Instance()->Show();
    MsgType::HeroUIBack.Broadcast();
}

void UIHero::OnChest() {
    UIRewardItemBase::Show(ERewardType::None, 0);
}
