/*
 * Runs short chunks with the background scrolling behind them and checks what shows and sounds:
 * layers without gaps, the powerup sky and its return, loaded textures and the train's sound. The
 * fixture adds two probes, one asking the mixer about a clip and one measuring the paired pieces
 * of the current background against the main camera's view.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "run/background/BackgroundController.h"
#include "run/background/GroundController.h"
#include "support/TileTest.h"

class Backgrounds : public TileTest {
protected:
    static bool Sounds(const std::string& clip) { return App().Use<Mixer>().IsPlaying(clip); }

    /// Whether the pieces of every paired layer leave no gap in the view.
    static bool FillsTheView(const BackgroundController& background) {
        const Rect view = Camera::Main().View();
        return std::ranges::all_of(background.Object().Children(), [&](const SceneObject* layer) {
            // Layers without exactly two pieces pass unmeasured.
            if (layer->Children().size() != 2) return true;
            const float a = layer->Children()[0]->Position().x, b = layer->Children()[1]->Position().x;
            const float length = layer->Children()[0]->Need<GroundController>().interval;
            // Positions are centres, so pieces of length 20 at 0 and 20 meet without overlap and
            // cover -10 to 30.
            return std::abs(std::abs(a - b) - length) < 0.01f && std::min(a, b) - length / 2 <= view.min.x &&
                   std::max(a, b) + length / 2 >= view.max.x;
        });
    }
};

TEST_F(Backgrounds, NoLayerRunsOutOnTheWidestScreen) {
    App().SetScreenSize({1680, 720});
    RunOnEmptyGround();
    const float sun = Find("FarmSky").Position().x - Camera::Main().View().Center().x;
    for (int frame = 0; frame < 1500; ++frame) {
        if (frame % 30 == 0) TheHero().Dash();
        Frames();
        // Checked after each frame, since a gap may last just one; the assertion stops at the
        // first bad frame.
        ASSERT_TRUE(FillsTheView(*Level().CurrBackground())) << frame;
    }
    EXPECT_NEAR(Find("FarmSky").Position().x - Camera::Main().View().Center().x, sun, 0.05f);
}

TEST_F(Backgrounds, ThePowerupSkyTakesOverAndGivesTheChapterBack) {
    RunOnEmptyGround();
    const SceneObject& chapter = Level().CurrBackground()->Object();
    EXPECT_TRUE(Sounds("ambient_farm"));
    TheHero().GetPowerup();
    RunUntil([&] { return !chapter.IsActive(); }, 4);
    EXPECT_FALSE(Sounds("ambient_farm"));
    RunUntil([] { return !Level().powerupBackground->Object().IsActive(); });
    EXPECT_TRUE(chapter.IsActive());
    EXPECT_TRUE(Sounds("ambient_farm"));
    EXPECT_TRUE(FillsTheView(*Level().CurrBackground()));
}

TEST_F(Backgrounds, OnlyTheChapterInViewKeepsItsAtlas) {
    RunOnEmptyGround();
    TheGraphics().CaptureScreen();
    const int loaded = TheGraphics().LoadedTextures();
    Level().CurrBackground()->Hide();
    // From index 3 the next background is 0 again, as the endless run test also expects.
    Level().currBackgroundIndex = 3;
    Level().ToNextBackground();
    TheGraphics().CaptureScreen();
    EXPECT_EQ(TheGraphics().LoadedTextures(), loaded);
}

TEST_F(Backgrounds, TheTrainIsHeardWhileItPasses) {
    DefineChunks("{name: Test9900, length: 900, map: .}");
    StartRun(10, {"Test9900"});
    EXPECT_FALSE(Sounds("train"));
    RunUntil([] { return Sounds("train"); });
    RunUntil([] { return !Sounds("train"); });
    EXPECT_EQ(Heard("train"), 1);
}
