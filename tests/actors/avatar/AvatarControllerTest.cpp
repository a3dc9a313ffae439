/*
 * Dresses heroes through AvatarController and reads the result back as sprite names from the
 * skeleton. The last argument of WearAvatar and TakeOffPart tells saving from previewing, and a
 * Restart between two avatars shows which of the two took place.
 */
#include "actors/avatar/AvatarController.h"
#include "actors/avatar/Avatars.h"
#include "core/tables/Res.h"
#include "engine/animation/Armature.h"
#include "support/GameTest.h"

class AvatarTest : public GameTest {
protected:
    // The hero's id and the head's part number are both 1 but never stand for each other.
    static constexpr int pip = 1, head = 1, body = 2;

    AvatarController& Show(int hero, bool isUI = true) {
        AvatarController& avatar = *MyDebug::InstantiateSkelAnim(hero, TheWorld().Create("Stand"), isUI);
        Frames();
        return avatar;
    }
    static std::string In(const AvatarController& avatar, std::string_view slot) {
        return avatar.skelanimator->Display(slot).Name();
    }
    // The names of all pieces in order, so that two looks can be compared whole.
    static std::vector<std::string> Look(const AvatarController& avatar) {
        std::vector<std::string> look;
        for (const Armature::Piece& piece : avatar.skelanimator->Pieces()) look.push_back(piece.sprite.Name());
        return look;
    }
};

TEST_F(AvatarTest, EveryCostumeShowsAndComesOffWithoutATrace) {
    for (const ResAvatar& costume : Res::Instance().resAvatarData->datalist) {
        AvatarController& avatar = Show(costume.character);
        const std::vector<std::string> everyday = Look(avatar);
        avatar.WearAvatar(static_cast<int>(costume.part), costume.id, false);
        // A costume with sprite index 0 is the everyday look itself, so wearing it must change
        // nothing; any other must change something.
        EXPECT_EQ(Look(avatar) == everyday, costume.spriteindex == 0) << costume.id;
        EXPECT_EQ(avatar.TakeOffPart(static_cast<int>(costume.part), false), costume.id);
        EXPECT_EQ(Look(avatar), everyday) << costume.id;
        EXPECT_TRUE(MyDebug::GetAvatarSprite(costume.id));
    }
}

TEST_F(AvatarTest, WhatIsSavedIsWornInTheNextRunAndPreviewsAreNot) {
    AvatarController& avatar = Show(pip);
    avatar.WearAvatar(body, 1032, true);
    avatar.WearAvatar(head, 1011, false);
    // Drops the head preview, so the everyday head is back before the restart.
    avatar.ResetAvatar();
    EXPECT_EQ(In(avatar, "head"), "pip_head0");
    // This preview is left on purpose, to prove that the restart forgets it while the saved body
    // 1032 returns as pip_body3.
    avatar.WearAvatar(head, 1021, false);

    Restart();
    const AvatarController& runner = Show(pip, false);
    EXPECT_EQ(In(runner, "body"), "pip_body3");
    EXPECT_EQ(In(runner, "head"), "pip_head0");
}

TEST_F(AvatarTest, AnotherHerosCostumeIsIgnored) {
    AvatarController& avatar = Show(pip);
    avatar.WearAvatar(head, 2011, true);
    EXPECT_EQ(In(avatar, "head"), "pip_head0");
    // The call asked for saving, so the stored costume is checked as well as the visible one.
    EXPECT_EQ(Data().characterDict->at(pip).avatars[0], 1001);
}

TEST_F(AvatarTest, AHeroWithoutAConfigurationGetsNoAvatarAndAnError) {
    ExpectError("invalid characterid 99");
    EXPECT_EQ(MyDebug::InstantiateSkelAnim(99, TheWorld().Create("Stand"), true), nullptr);
}
