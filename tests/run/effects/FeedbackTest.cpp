#include "engine/pool/Pool.h"
#include "engine/render/SpriteRenderer.h"
#include "run/effects/Flashes.h"
#include "run/effects/Shakes.h"
#include "support/GameTest.h"

using Feedback = GameTest;

TEST_F(Feedback, AFlashHoldsThenEndsEvenIfItsObjectIsPutAway) {
    SceneObject& lamp = Make("{name: Lamp, with: {SpriteRenderer: {sprite: coin}}}");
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
