/*
 * Pins down which object wins when a singleton is created twice and what outlives the end of a
 * scene. The small types below stand for three policies: the newest wins for one scene, the newest
 * wins and lasts, and the first wins and lasts. A Ref turns false once its object is gone, which
 * is how the tests see the loser.
 */
#include "core/base/Singleton.h"
#include "support/GameTest.h"

namespace {

struct Manager : Singleton<Manager> {};
struct Humble : PersistentHumbleSingleton<Humble> {};
struct Lasting : PersistentSingleton<Lasting> {
    void OnFirstCreate() override { ++startUps; }
    int startUps = 0;
};
struct EarlyBird : Behaviour {
    void OnCreate() override { Lasting::Instance(); }
};

struct SingletonTest : GameTest {
    template <class T>
    static Ref<T> Place() {
        return TheWorld().Create("Placed").Add<T>();
    }
    static void EndScene() { TheWorld().DestroyScene(); }
};

TEST_F(SingletonTest, TheNewestManagerIsTheInstanceUntilItsSceneEnds) {
    EXPECT_FALSE(Manager::Existing());
    Place<Manager>();
    const Ref<Manager> later = Place<Manager>();
    EXPECT_EQ(&Manager::Instance(), later.Get());

    EndScene();
    EXPECT_FALSE(Manager::Existing());
    // Asking for an instance when none exists makes a new one, on an object that the test did not
    // place.
    EXPECT_NE(Manager::Instance().Object().name, "Placed");
}

TEST_F(SingletonTest, TheFirstServiceStaysEvenWhenItIsLookedUpBeforeItIsCreated) {
    // While the object is inactive, nothing is created yet. On activation EarlyBird, added first,
    // looks up Lasting before that has had its own creation, and the lookup must find it and not
    // make a second one.
    SceneObject& object = TheWorld().CreateInactive("Services");
    object.Add<EarlyBird>();
    const Ref<Lasting> first = object.Add<Lasting>();
    object.SetActive(true);
    EndScene();

    EXPECT_FALSE(Place<Lasting>());
    EXPECT_EQ(&Lasting::Instance(), first.Get());
    EXPECT_EQ(first->startUps, 1);
}

TEST_F(SingletonTest, AHumbleServiceGivesWayToANewerOne) {
    const Ref<Humble> older = Place<Humble>();
    Frames();
    const Ref<Humble> newer = Place<Humble>();
    EndScene();
    EXPECT_FALSE(older);
    EXPECT_EQ(&Humble::Instance(), newer.Get());
}

}  // namespace
