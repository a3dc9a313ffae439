/*
 * Makes heroes from inline content, lets game time pass and reads back which display each slot
 * shows and where the last piece lies. A failure shows in an image name or a position, since
 * nothing is drawn.
 */
#include "engine/animation/Armature.h"
#include "support/EngineTest.h"

namespace {

struct ArmatureTest : EngineTest {
    Armature& MakeHero(std::string_view rig) {
        // Doubled braces come out of fmt as single ones, so the one placeholder is the rig's name.
        return Make(fmt::format("{{name: Hero, with: {{Armature: {{rig: {}, animation: Idle}}}}}}", rig))
            .Need<Armature>();
    }
};

TEST_F(ArmatureTest, ACostumeChangesOneArmatureAndComesOffAgain) {
    Armature& dressed = MakeHero("pip");
    const Armature& plain = MakeHero("pip");
    dressed.SetDisplayIndex("head", 2);
    dressed.SetDisplayIndex("crest", -1);
    dressed.ReplaceDisplay("body", "New", "pip_body2");
    dressed.Play("Run");
    Seconds(1);
    EXPECT_EQ(dressed.Display("head").Name(), "pip_head2");
    EXPECT_EQ(dressed.Display("body").Name(), "pip_body2");
    EXPECT_FALSE(dressed.Display("crest"));
    EXPECT_EQ(plain.Display("body").Name(), "pip_body0");

    dressed.ReplaceDisplay("body", dressed.RigName(), "pip_body0");
    // The error must be announced before the call that raises it; the failed swap then leaves
    // pip_body0 on show.
    ExpectError("no image");
    dressed.ReplaceDisplay("body", "New", "cape");
    EXPECT_EQ(dressed.Display("body").Name(), "pip_body0");
}

TEST_F(ArmatureTest, AnimationsFadeIntoEachOtherAndRepeatAsAsked) {
    for (const char* rig : {"pip", "clover", "thistle", "bruno"}) {
        Armature& hero = MakeHero(rig);
        const auto face = [&] { return hero.Pieces().back().toWorld.origin; };
        const Vec2 standing = face();
        EXPECT_GT(standing.y, 0.5f) << rig;
        hero.Play("Dash");
        // Play alone moves nothing: the pose is the same until time passes.
        EXPECT_EQ(face(), standing);
        Seconds(1);
        EXPECT_GT(face().x, standing.x + 0.1f) << rig;
        EXPECT_TRUE(hero.IsPlaying("Dash"));
        EXPECT_TRUE(hero.Display("flame"));

        hero.Play("Hurt");
        hero.timeScale = 2;
        // At twice the speed, 0.3 seconds play 0.6 seconds of Hurt.
        Seconds(0.3f);
        EXPECT_FALSE(hero.IsPlaying("Hurt"));
        EXPECT_FALSE(hero.Display("flame"));
    }
    EXPECT_THROW(MakeHero("nobody"), ContentError);
}

}  // namespace
