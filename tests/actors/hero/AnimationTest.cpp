/*
 * Checks what the hero's rig shows: the animation for each action, the costume parts of each hero,
 * and the squash of the avatar. Animations are read a few frames after the action, while a squash
 * is read at once because its first shape has to apply without delay.
 */
#include "HeroTest.h"
#include "actors/avatar/AvatarController.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"

class HeroAnimationTest : public HeroTest {
protected:
    static Armature& Rig() { return *Hero().Object().GetInChildren<AvatarController>()->skelanimator; }
};

TEST_F(HeroAnimationTest, TheRigFollowsWhatTheHeroDoes) {
    RunInTheOpen();
    const auto expectSoon = [this](std::string_view animation) {
        Frames(3);
        EXPECT_TRUE(Rig().IsPlaying(animation)) << animation;
    };
    expectSoon("Run");
    Hero().FloatStart();
    expectSoon("Fly");
    Hero().Dash();
    expectSoon("Dash");
    // A dash begun in flight tilts the figure by 45 degrees, and falling afterwards must leave it
    // upright again.
    EXPECT_NEAR(Hero().animator->Object().Angle(), 45, 0.1f);
    FinishDash();
    Hero().FloatStop();
    expectSoon("Fall");
    EXPECT_EQ(Hero().animator->Object().Angle(), 0);
    Hero().Hurt(1, "Test");
    expectSoon("Hurt");
    Seconds(1.5f);
    expectSoon("Run");
}

TEST_F(HeroAnimationTest, EachHeroRunsInItsSavedCostume) {
    for (auto [hero, name] : {std::pair(1, "pip"), {2, "clover"}, {3, "thistle"}, {4, "bruno"}}) {
        // Starting afresh keeps one hero's saved choices out of the next round. The costume is
        // then saved before the run begins.
        StartAfresh();
        MyDebug::UnlockCharacter(hero);
        Data().currCharacterID = hero;
        for (int part = 1; part <= MyDebug::avatarPartNum; ++part) {
            MyDebug::AddCostumeCount(MyDebug::GetAvatarID(hero, hero, part), 1);
            // Parts count from one and the saved list from zero. For hero 1 the head displayed
            // must be named pip_head1.
            Data().characterDict->at(hero).avatars[part - 1] = MyDebug::GetAvatarID(hero, hero, part);
        }
        RunInTheOpen();
        for (std::string_view slot : {"head", "body", "pack"})
            EXPECT_EQ(Rig().Display(slot).Name(), fmt::format("{}_{}{}", name, slot, hero));
    }
}

TEST_F(HeroAnimationTest, ASquashStartsOverAtOnceAndAGiantKeepsItsShape) {
    RunInTheOpen();
    const SceneObject& avatar = Find("AvatarRoot");
    Hero().TweenAvatar(1.3f, 0.8f, 0.3f);
    Seconds(0.1f);
    // The first squash still has 0.2 seconds to go. The new one must neither wait for it nor blend
    // with it, and it is over 0.3 seconds from now.
    Hero().TweenAvatar(0.7f, 1.4f, 0.3f);
    EXPECT_EQ(avatar.LocalScale(), Vec2(0.7f, 1.4f));
    Seconds(0.35f);
    EXPECT_EQ(avatar.LocalScale(), Vec2(1, 1));

    Hero().Giantize(true);
    Hero().TweenAvatar(1.3f, 0.8f, 0.3f);
    EXPECT_EQ(avatar.LocalScale(), Vec2(1, 1));
}
