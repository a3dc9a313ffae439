/*
 * Places colliders and bodies in a world, steps it by frames and checks queries, contact hooks and
 * motion. Shapes come from short inline content, and a Witness added to an object notes the hooks
 * it receives in order. Queries are asked straight after objects move, with no frame between, so
 * they have to see the present state. Expected numbers follow from the colliders' sizes: a crate
 * is one unit wide and a hero 1.4 tall.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Debris.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Keeps the order of all hooks, but the point and normal of the latest collision only. The name is
// noted before onEnter runs, since that may destroy the other object.
struct Witness : Behaviour {
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.Object().name);
        point = collision.points[0];
        normal = collision.normal;
    }
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Object().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().name); }

    std::vector<std::string> heard;
    Vec2 point{}, normal{};
    std::function<void(Collider&)> onEnter;
};

struct PhysicsTest : EngineTest {
    PhysicsTest() {
        // Short fixed steps, about five to a frame at 60 frames a second.
        Time::SetFixedStep(1.0f / 300);
        Physics::SetGravity({0, -22});
    }

    SceneObject& Put(std::string_view name, std::string_view layer, Vec2 at, std::string_view with) {
        return Make(fmt::format("{{name: {}, layer: {}, at: [{}, {}], with: {{{}}}}}", name, layer, at.x, at.y, with));
    }
    SceneObject& Crate(Vec2 at) { return Put("Crate", "Platforms", at, "BoxCollider: {}"); }
    SceneObject& Coin(Vec2 at) { return Put("Coin", "Pickup", at, "CircleCollider: {isTrigger: true}"); }
    SceneObject& Hero(Vec2 at, float gravityScale = 1) {
        // Centred on its position, the capsule reaches 0.7 below it. With a gravity scale of 0 a
        // hero stays where it is put.
        SceneObject& hero = Put("Hero", "Player", at, "CapsuleCollider: {size: [0.9, 1.4]}, Body: {}");
        hero.Need<Body>().SetGravityScale(gravityScale);
        return hero;
    }
};

TEST_F(PhysicsTest, ARayGivesTheNearestHit) {
    SceneObject& crate = Crate({5, 0});
    SceneObject& coin = Coin({3, 0});
    // The direction need not have length 1: the distance is still in world units, 3 less the
    // coin's radius of 0.5. Triggers are hit too.
    const RayHit hit = Physics::RayCast({0, 0}, {2, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.Object(), &coin);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    // The mask lets the ray pass the coin and reach the crate's near side at 5 - 0.5.
    EXPECT_EQ(Physics::RayCast({0, 0}, {1, 0}, 10, Layers::Mask({"Platforms"})).point, Vec2(4.5f, 0));

    // A ray that starts inside a shape hits it at distance 0, unless that object is the one to be
    // ignored.
    const RayHit inside = Physics::RayCast({3, 0}, {1, 0}, 10);
    EXPECT_EQ(&inside.Object(), &coin);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(&Physics::RayCast({3, 0}, {1, 0}, 10, LayerMask::All(), &coin).Object(), &crate);
    // Without length or without direction a ray hits nothing, even from inside the coin.
    EXPECT_FALSE(Physics::RayCast({3, 0}, {1, 0}, 0));
    EXPECT_FALSE(Physics::RayCast({3, 0}, {0, 0}, 1));
}

TEST_F(PhysicsTest, QueriesSeeExactShapesWhereTheyAreNow) {
    SceneObject& crate = Crate({0, 0});
    SceneObject& hero = Hero({0, 3});
    EXPECT_EQ(Physics::OverlapCircle({0, 3}, 2).size(), 1u);
    // The crate's corner at (0.5, 0.5) is 0.707 away, so 0.7 misses it although the bounding boxes
    // overlap. Further down, 0.72 reaches it.
    EXPECT_THAT(Physics::OverlapCircle({1, 1}, 0.7f), IsEmpty());

    crate.SetPosition({3000, 0});
    hero.SetPosition({3000, 3});
    EXPECT_EQ(crate.Need<Collider>().Bounds(), Rect::Around({3000, 0}, {1, 1}));
    EXPECT_FALSE(Physics::RayCast({3000, 0.51f}, {0, 1}, 0.9f));
    // The hero's underside is at 3 - 0.7 = 2.3, which is 1.79 above the start; the ray of 0.9 fell
    // short of it.
    EXPECT_NEAR(Physics::RayCast({3000, 0.51f}, {0, 1}, 5).distance, 1.79f, 1e-3f);
    EXPECT_EQ(Physics::OverlapCircle({3001, 1}, 0.72f).size(), 1u);

    // A crate scaled to no height has no shape left to find, and a disabled collider is not found
    // either.
    crate.SetLocalScale({1, 0});
    hero.Need<Collider>().SetEnabled(false);
    EXPECT_THAT(Physics::OverlapCircle({3000, 0}, 9), IsEmpty());
}

TEST_F(PhysicsTest, ACapsuleLandsOnceAndRunsOverSeams) {
    Witness& crate = Crate({0, -0.5f}).Add<Witness>();
    // With the first crate these form a floor from -0.5 to 19.5 whose top is at 0, with a seam at
    // every unit.
    for (int x = 1; x < 20; ++x) Crate({x, -0.5f});
    SceneObject& hero = Hero({0, 3});
    Witness& witness = hero.Add<Witness>();
    Seconds(1);
    EXPECT_THAT(witness.heard, ElementsAre("hit Crate"));
    EXPECT_THAT(crate.heard, ElementsAre("hit Hero"));
    EXPECT_NEAR(witness.point.y, 0, 0.02f);
    EXPECT_EQ(witness.normal, Vec2(0, 1));
    // Each side is told the normal from its own point of view, so the two are opposite.
    EXPECT_EQ(crate.normal, Vec2(0, -1));

    for (int frame = 0; frame < 120; ++frame) {
        hero.Translate({0.123f, 0});
        Frames();
        // The underside may float up to 0.01 above the floor but neither sink nor be thrown up by
        // a seam.
        ASSERT_NEAR(hero.Need<Collider>().Bounds().min.y, 0.005f, 0.005f);
    }
    hero.Need<Body>().SetVelocity({-7.5f, 0});
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        ASSERT_NEAR(hero.Need<Collider>().Bounds().min.y, 0.005f, 0.005f);
    }
    // 120 moves of 0.123 lead to 14.76, and a second at -7.5 leads back to 7.26; catching on a
    // seam would fall short.
    EXPECT_NEAR(hero.Position().x, 120 * 0.123f - 7.5f, 0.05f);
}

TEST_F(PhysicsTest, ATriggerIsEnteredOncePerVisitAndPerLife) {
    SceneObject& hero = Hero({0, 0}, 0);
    SceneObject& coin = Coin({0, 0});
    Witness& witness = coin.Add<Witness>();
    Frames();
    // Resizing and moving while the two still overlap must not count as leaving and entering
    // again.
    coin.Need<CircleCollider>().SetRadius(2);
    coin.Translate({0.5f, 0});
    hero.Need<CapsuleCollider>().SetSize({1, 3});
    Frames();
    EXPECT_THAT(witness.heard, ElementsAre("enter Hero"));

    coin.SetActive(false);
    // A new life begins a new visit, so there is a second enter, with no exit noted for the first.
    coin.SetActive(true);
    Frames();
    hero.SetLayer(Layers::Named("NoCollision"));
    Frames();
    EXPECT_THAT(witness.heard, ElementsAre("enter Hero", "enter Hero", "exit Hero"));
}

TEST_F(PhysicsTest, ARobotStandsOnTheGroundAndOnlySensesTheHero) {
    Crate({0, -0.5f});
    SceneObject& robot = Make(R"({name: Robot, layer: Enemy, at: [0, 0.6], with: {Body: {}, BoxCollider: {}},
        children: [{name: Sense, layer: Enemy, with: {CircleCollider: {isTrigger: true, radius: 0.3}}}]})");
    Witness& witness = robot.Add<Witness>();
    Hero({0.2f, 0.8f});
    Coin({0, 1.4f}).Need<Collider>().SetOffset({0, -0.3f});
    Seconds(0.5f);
    // The hero overlaps the robot from the side, so any push between them would show in x.
    EXPECT_NEAR(robot.Position().x, 0, 1e-3f);
    EXPECT_NEAR(robot.Position().y, 0.5f, 0.02f);
    // The coin is entered twice, by the robot's box and by the child's circle, whose hooks reach
    // the witness on the body's object. The hero is sensed by the circle alone. The order among
    // them is left open.
    EXPECT_THAT(witness.heard, UnorderedElementsAre("hit Crate", "enter Hero", "enter Coin", "enter Coin"));
}

TEST_F(PhysicsTest, AHookMayDestroyWhatIsStillToBeReported) {
    Witness& witness = Hero({0, 0}, 0).Add<Witness>();
    const std::array<Ref<SceneObject>, 2> coins{Coin({0, 0}), Coin({0, 0})};
    witness.onEnter = [&](Collider&) {
        // The first hook destroys both coins, so the second must not be reported although it was
        // touched in the same step. The query inside the hook already finds the hero alone.
        for (const auto& coin : coins) coin->Destroy();
        EXPECT_EQ(Physics::OverlapCircle({0, 0}, 1).size(), 1u);
    };
    Frames(3);
    EXPECT_THAT(witness.heard, ElementsAre("enter Coin"));
}

TEST_F(PhysicsTest, ABodyMovesEvenlyWhateverTheStepAndRestsWhenTimeDoes) {
    SceneObject& hero = Hero({0, 0}, 0);
    hero.Need<Body>().SetVelocity({6, 0});
    frameTime = 1.0f / 144;
    // One step longer than a frame, one shorter, and none at all. Moved only by whole steps of
    // 0.025, the hero would stand still for some frames and jump 0.15 in others, instead of 6 /
    // 144 = 0.042 in each.
    for (const float step : {0.025f, 1.0f / 300, 0.0f}) {
        Time::SetFixedStep(step);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = hero.Position().x;
            Frames();
            ASSERT_NEAR(hero.Position().x - before, 6 * frameTime, 1e-3f) << step;
        }
    }
    const Vec2 paused = hero.Position();
    Time::SetScale(0);
    Frames(5);
    EXPECT_EQ(hero.Position(), paused);
}

TEST_F(PhysicsTest, DebrisFliesFromABlastAndFallsThroughSolids) {
    Crate({5, -1});
    Debris& debris = Put("Shard", "Default", {0, 0}, "Debris: {gravity: 10}").Need<Debris>();
    debris.Place({1, 0, 0});
    debris.AddExplosionForce(8, {0, 0, 0}, 2, 0);
    Seconds(1);
    // Gravity of 10 for one second gives a fall of 10 / 2 = 5, while the sideways speed from the
    // blast stays the same throughout.
    EXPECT_NEAR(debris.Position().x, 5, 1e-3f);
    EXPECT_NEAR(debris.Position().y, -5, 1e-3f);
}

}  // namespace
