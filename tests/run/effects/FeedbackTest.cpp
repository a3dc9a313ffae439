/*
 * Checks that flashes and shakes clean up after themselves: a material ends without flash and an
 * object at its rest pose, even when the object is put away or effects overlap.
 */
#include "actors/avatar/AvatarController.h"
#include "actors/avatar/Avatars.h"
#include "engine/animation/Armature.h"
#include "engine/pool/Pool.h"
#include "engine/render/SpriteRenderer.h"
#include "run/effects/Flashes.h"
#include "support/GameTest.h"
#include "ui/motion/Shakes.h"

using Feedback = GameTest;

TEST_F(Feedback, AFlashHoldsThenEndsEvenIfItsObjectIsPutAway) {
    SceneObject& lamp = Make("{name: Lamp, with: {SpriteRenderer: {sprite: coin}}}");
    // Held separately, so the flash can still be read after the lamp is despawned.
    const Material material = lamp.Need<SpriteRenderer>().GetMaterial();
    MyDebug::Flash(material, 0.5f);
    Despawn(lamp);
    Seconds(0.45f);
    EXPECT_EQ(material->flashAmount, 1);
    Seconds(0.1f);
    EXPECT_EQ(material->flashAmount, 0);
}

TEST_F(Feedback, OverlappingShakesEndAtTheRestPose) {
    SceneObject& box = Make("{name: Box}");
    // Shakes start at 0, 0.1 and 0.2 s and last 0.3 s each, so the last ends at 0.5 s, before the
    // check at 0.6 s. Each is given the rest pose, as the box is already displaced when the later
    // ones start.
    for (int i = 0; i < 3; ++i) {
        MyDebug::ShakeScale(box, {1, 1, 1}, 0.3f, {2, 2});
        MyDebug::ShakePositionLocal(box, {1, 1, 0}, 0.3f, {3, 4});
        Seconds(0.1f);
        EXPECT_NE(box.LocalScale(), Vec2(2, 2));
    }
    Seconds(0.3f);
    EXPECT_EQ(box.LocalScale(), Vec2(2, 2));
    EXPECT_NEAR(glm::distance(box.LocalPosition(), Vec2(3, 4)), 0, 1e-4f);
}

TEST_F(Feedback, AnAvatarFlashesOnItsHerosSharedMaterial) {
    const int hero = Data().currCharacterID;
    AvatarController& avatar = *MyDebug::InstantiateSkelAnim(hero, Make("{like: widgets/Canvas}"), true);
    MyDebug::FlashAvatar(hero, avatar, 0.5f, 0.8f, 0.2f, Ease::Linear);
    Seconds(0.15f);
    // At 0.15 s the flash stands at its full 0.8; by 0.55 s it is gone.
    EXPECT_EQ(avatar.skelanimator->GetMaterial()->flashAmount, 0.8f);
    Seconds(0.4f);
    EXPECT_EQ(avatar.skelanimator->GetMaterial()->flashAmount, 0);
}
