#include <array>
#include <chrono>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "core/rules/Constants.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/base/BuildInfo.h"
#include "engine/content/Content.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/OffscreenContext.h"
#include "run/background/BackgroundController.h"
#include "run/chunks/ChunkPool.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/run/UIStart.h"
#include "support/RunScreensTest.h"
#include "ui/panels/UILoading.h"

namespace {

class Loading : public RunScreensTest {
protected:
    /// A launch of a player who has been through the tutorial, until its start-up loader may have led home.
    void LaunchAsAnOldPlayer() {
        Data().tutFinished = 1;
        Restart();
        LoadScene(MyDebug::FirstSceneIndex);
        Seconds(0.7f);
    }
};

TEST_F(Loading, ANewPlayerGoesToTheComicWithoutATipAndAnOldOneGoesHome) {
    LoadScene(MyDebug::FirstSceneIndex);
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::BeforeComicSceneIndex);
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::ComicSceneIndex);
    EXPECT_EQ(Data().tipCount, 0);

    Data().tutFinished = 1;
    Restart();
    LoadScene(MyDebug::FirstSceneIndex);
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::HomeSceneIndex);
    EXPECT_EQ(Data().entercount, 2);
}

TEST_F(Loading, TheStartUpLoaderLeadsHomeAsSoonAsItsFadeAndAFullBarAllow) {
    LaunchAsAnOldPlayer();
    EXPECT_EQ(TheScenes().Current(), MyDebug::HomeSceneIndex);
}

// Made in the run's first frame, they would hold it up under the arrival cover, which shows.
TEST_F(Loading, TheChunksAreMadeUnderTheStartUpLoaderAndNotWhenARunStarts) {
    LaunchAsAnOldPlayer();
    ASSERT_EQ(TheScenes().Current(), MyDebug::HomeSceneIndex);
    EXPECT_NE(App().Find<ChunkPool>(), nullptr);
    EXPECT_FALSE(TheContent().IsParsed("chunks/foundry.yaml"));
}

TEST_F(Loading, APausedLoaderWaitsAndItsTipIsStillThereOnArrival) {
    Data().lang = LanguageIndex::traditionalChinese;
    StartLevel(3);
    UILoading& loader = *UI().loading;
    loader.paused = true;
    loader.Object().SetActive(true);
    Seconds(2);
    EXPECT_EQ(loader.progress->FillAmount(), 0);

    loader.paused = false;
    Seconds(0.25f);
    EXPECT_NEAR(loader.progress->FillAmount(), 0.75f, 0.01f);
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::NormalSceneIndex);
    EXPECT_EQ(TextOf("ArrivalCover/Tip"), MyDebug::Text("tip0"));
    EXPECT_EQ(Element("ArrivalCover/Picture").Need<Image>().GetSprite(), Res::Instance().GetSprite("screen_cn"));
    Seconds(1);
    EXPECT_FALSE(Shows("ArrivalCover"));
}

/// Every frame is drawn, as in a window.
class DrawnLoading : public Loading {
protected:
    DrawnLoading() { options.application.windowSize = Vec2(screenSize.width, screenSize.height); }
    ~DrawnLoading() override { game.reset(); }  // Before the screen goes.

    /// A launch of a player who has come far, until home arrives.
    void LaunchHome() {
        Restart();
        TheGraphics().UseWindow(screen);
        TheGraphics().KeepRecordIn(folder.File("draws"));
        Data().tutFinished = 1;
        TheScenes().Load(MyDebug::FirstSceneIndex);
        DrawnFramesUntil(MyDebug::HomeSceneIndex);
    }
    /// Stops once the scene has arrived, before its first picture.
    void DrawnFramesUntil(int scene) {
        for (Frames(); TheScenes().Current() != scene; Frames()) TheGraphics().DrawScreen();
    }
    /// Counts what the draws waited for. A loader that starts waits for nothing but its own picture, which is
    /// not counted.
    void DrawnFrames(int count) {
        const int built = TheGraphics().ProgramsBuiltInPlay(), read = TheGraphics().AtlasesReadWhenDrawn();
        for (int frame = 0; frame < count; ++frame) {
            TheGraphics().DrawScreen();
            Frames();
        }
        programsWaitedFor += TheGraphics().ProgramsBuiltInPlay() - built;
        atlasesWaitedFor += TheGraphics().AtlasesReadWhenDrawn() - read;
    }
    /// Home until its cover is gone, a run through its loader, a few seconds of play, and home again.
    void PlayARun() {
        DrawnFrames(90);
        GameManager::Instance().levelIndex = 0;
        LeaveFor(MyDebug::NormalSceneIndex);
        DrawnFrames(90);
        UIStart::Instance()->OnTap();
        DrawnFrames(180);
        LeaveFor(MyDebug::HomeSceneIndex);
        DrawnFrames(90);
    }
    void LeaveFor(int scene) {
        UI().loading->SetSceneIndex(scene);
        UI().loading->Object().SetActive(true);
        DrawnFramesUntil(scene);
    }

    int programsWaitedFor = 0, atlasesWaitedFor = 0;
    static constexpr PixelSize screenSize{320, 180};
    OffscreenContext screen{screenSize};
};

TEST_F(DrawnLoading, OnceTheScenesHaveBeenShownTheirLoadersPrepareAllThatTheirPlayDraws) {
    LaunchHome();
    PlayARun();
    EXPECT_GT(programsWaitedFor, 0) << "a first launch has nothing to go by";
    EXPECT_GT(atlasesWaitedFor, 0);

    programsWaitedFor = atlasesWaitedFor = 0;
    LaunchHome();
    PlayARun();
    EXPECT_EQ(programsWaitedFor, 0);
    EXPECT_EQ(atlasesWaitedFor, 0);
}

// The endless level shows every world in turn, and a story level only its own: after the endless one, the loader of
// a level shown before reads what that level drew, and no other world's art.
TEST_F(DrawnLoading, AStoryLevelAfterTheEndlessOneHoldsNoOtherWorldsArt) {
    const auto holds = [](std::string_view world) {
        const std::string file = fmt::format("{}/art/{}.atlas", BuildInfo::BakedFolder(), world);
        return TheGraphics().TextureLevels(*TheSprites().Atlas(file)) > 0;
    };
    const std::array otherWorlds{"canyon", "marsh", "foundry"};
    LaunchHome();
    PlayARun();
    GameManager::Instance().levelIndex = MyDebug::endlessLevelIndex;
    LeaveFor(MyDebug::NormalSceneIndex);
    DrawnFrames(90);
    UIStart::Instance()->OnTap();
    for (const char* world : otherWorlds) {
        LevelManager::Instance().CurrBackground()->Hide();  // As a stage ends.
        LevelManager::Instance().ToNextBackground();
        DrawnFrames(30);
        ASSERT_TRUE(holds(world));
    }
    LeaveFor(MyDebug::HomeSceneIndex);
    DrawnFrames(90);

    GameManager::Instance().levelIndex = 0;
    UI().loading->SetSceneIndex(MyDebug::NormalSceneIndex);
    UI().loading->Object().SetActive(true);
    while (TheScenes().Current() != MyDebug::NormalSceneIndex) {
        DrawnFrames(1);
        for (const char* world : otherWorlds) ASSERT_FALSE(holds(world)) << world << " under the loader";
    }
    atlasesWaitedFor = 0;  // The loader's own picture.
    DrawnFrames(90);
    UIStart::Instance()->OnTap();
    DrawnFrames(90);
    EXPECT_TRUE(holds("farm"));
    EXPECT_EQ(atlasesWaitedFor, 0) << "its own were read ahead";
    for (const char* world : otherWorlds) EXPECT_FALSE(holds(world)) << world;
}

// The driver builds its program for copying out of the window anew in every process, and a shockwave's copy would wait
// for it in play, or the level's arrival cover while it prepares the shockwave: the launch's loader takes it.
TEST_F(DrawnLoading, TheLaunchsLoaderReadiesTheCopyOutOfTheWindow) {
    LaunchHome();
    EXPECT_TRUE(TheGraphics().IsCopyWarm());
}

/// A context that can make no other, as some drivers cannot.
class Alone : public GraphicsContext {
public:
    explicit Alone(GraphicsContext& context) : context(context) {}
    void MakeCurrent() override { context.MakeCurrent(); }
    void Release() override { context.Release(); }

private:
    GraphicsContext& context;
};

/// A new player's first launch, drawn at the size that the game's own record was made at.
class FirstLaunch : public RunScreensTest {
protected:
    FirstLaunch() { options.application.windowSize = Vec2(screenSize.width, screenSize.height); }
    ~FirstLaunch() override { game.reset(); }  // Before the screen goes.

    /// Until the comic shows, with the window given; then how many programs its first second waited for.
    int ProgramsTheComicWaitsFor(GraphicsContext& window) {
        Restart();
        TheGraphics().UseWindow(window);
        TheGraphics().KeepRecordIn(drawn.File("draws"), DrawRecord::Shipped());
        LoadScene(MyDebug::FirstSceneIndex);
        for (int frame = 0; frame < 2; ++frame) DrawnFrame();  // The first builds what it shows.
        isBuildingAside = TheGraphics().IsBuildingAside();
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
             TheGraphics().IsBuildingAside() && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(TheGraphics().IsBuildingAside());

        while (TheScenes().Current() != MyDebug::ComicSceneIndex) DrawnFrame();
        const int built = TheGraphics().ProgramsBuiltInPlay();
        for (int frame = 0; frame < 60; ++frame) DrawnFrame();
        return TheGraphics().ProgramsBuiltInPlay() - built;
    }
    /// Without their pixels, which say nothing here.
    void DrawnFrame() {
        screen.MakeCurrent();
        glEnable(GL_RASTERIZER_DISCARD);
        TheGraphics().DrawScreen();
        glDisable(GL_RASTERIZER_DISCARD);
        Frames();
    }

    static constexpr PixelSize screenSize{1280, 720};
    OffscreenContext screen{screenSize};
    Alone alone{screen};
    TemporaryFolder drawn;
    bool isBuildingAside = false;
};

TEST_F(FirstLaunch, TheProgramsThatTheGameComesWithAreBuiltAsideAndTheComicWaitsForNone) {
    EXPECT_EQ(ProgramsTheComicWaitsFor(screen), 0);
    EXPECT_TRUE(isBuildingAside);
}

TEST_F(FirstLaunch, WithoutASecondContextTheLoadersBuildThemAsBefore) {
    EXPECT_EQ(ProgramsTheComicWaitsFor(alone), 0);
    EXPECT_FALSE(isBuildingAside);
}

}  // namespace
