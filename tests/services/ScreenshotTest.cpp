#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/OffscreenContext.h"
#include "run/camera/HiResScreenShots.h"
#include "run/camera/SimpleCameraController.h"
#include "services/share/UIShare.h"
#include "support/EnterRun.h"
#include "support/GameTest.h"

namespace {

class ScreenshotTest : public GameTest {
protected:
    /// Takes both pictures in a new run scene, and tells whether the share menu opens.
    bool CanShareANewRun() {
        AskForTheRunsPicture();
        SimpleCameraController::Instance().cameraScreenshot->Object().SetActive(true);
        Frames();
        TheWorld().Create("Share").Add<UIShare>().DoShare();
        SceneObject* menu = TheWorld().Find("ShareMenu");
        if (menu) menu->Destroy();
        return menu != nullptr;
    }

    /// In a new run scene, as at the run's end.
    void AskForTheRunsPicture() {
        EnterRun(0);
        Frames(2);
        HiResScreenShots::Instance().TakeHiResShot();
    }

    void AskForTheRunsPictureInAWindow() {
        static OffscreenContext& window = *new OffscreenContext({1280, 720});  // It must outlive every game.
        TheGraphics().UseWindow(window);
        AskForTheRunsPicture();
    }
};

TEST_F(ScreenshotTest, AnEarlierRunsPictureIsNeverShownOrShared) {
    ASSERT_TRUE(CanShareANewRun());
    EXPECT_EQ(Picture::Load(HiResScreenShotsEx::ScreenShotName()).value().size, (PixelSize{1280, 720}));

    std::filesystem::remove(HiResScreenShots::ScreenShotName());
    std::filesystem::create_directories(HiResScreenShots::ScreenShotName() + "/in-the-way");
    EXPECT_FALSE(CanShareANewRun());
    EXPECT_FALSE(HiResScreenShots::Instance().Screenshot());
}

/// The mean difference of two pictures of one size, per channel.
double Difference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            sum += std::abs(a.pixels[i].*channel - b.pixels[i].*channel);
    return sum / (3.0 * static_cast<double>(a.pixels.size()));
}

TEST_F(ScreenshotTest, InAWindowTheRunsPictureIsWhatItsCameraDrewThere) {
    AskForTheRunsPictureInAWindow();
    EXPECT_FALSE(HiResScreenShots::Instance().Screenshot());

    TheGraphics().DrawScreen();
    ASSERT_TRUE(HiResScreenShots::Instance().Screenshot());
    // What shows it is a copy that the device made before anything drew it, so no copy of its pixels waits to be
    // sent there.
    const Sprite shown = HiResScreenShots::Instance().Screenshot();
    EXPECT_EQ(TheGraphics().TextureLevels(*shown->texture), 1);
    // The end screen shows it at about a third of its size, so the device holds it at half.
    EXPECT_EQ(shown->texture->Size(), (PixelSize{640, 360}));
    EXPECT_EQ(shown->bounds.Size(), Vec2(12.8f, 7.2f));
    const Picture drawn = TheWorld().Find("MainCamera")->Need<Camera>().Capture();
    const Picture saved = Picture::Load(HiResScreenShots::ScreenShotName()).value();
    ASSERT_EQ(saved.size, drawn.size);
    EXPECT_LT(Difference(saved, drawn), 4);
    EXPECT_GT(Difference(saved, Picture(drawn.size)), 20);  // Not blank.
}

// Each is a screenful, and the end screens take seconds to come in.
TEST_F(ScreenshotTest, TheRunsPixelsGoIntoTheSharePictureAsSoonAsItsPictureIsShown) {
    AskForTheRunsPictureInAWindow();
    TheGraphics().DrawScreen();
    Frames(2);
    EXPECT_FALSE(SimpleCameraController::Instance().cameraScreenshot->Object().IsActive());
    ASSERT_TRUE(HiResScreenShotsEx::Instance().IsWritten());
    EXPECT_FALSE(HiResScreenShots::Instance().TakePixels());
    EXPECT_EQ(Picture::Load(HiResScreenShotsEx::ScreenShotName()).value().size, (PixelSize{1280, 720}));
}

TEST_F(ScreenshotTest, TheSharePictureIsWhatTheWindowShowedWithTheLogoAsItsCameraWouldDrawIt) {
    AskForTheRunsPictureInAWindow();
    TheGraphics().DrawScreen();
    SceneObject& share = SimpleCameraController::Instance().cameraScreenshot->Object();
    share.SetActive(true);
    Frames();
    ASSERT_FALSE(share.IsActive());
    ASSERT_TRUE(HiResScreenShotsEx::Instance().IsWritten());
    // The run's pixels went into the share picture, which is kept only in its file.
    EXPECT_FALSE(HiResScreenShots::Instance().TakePixels());
    const Picture composed = Picture::Load(HiResScreenShotsEx::ScreenShotName()).value();

    share.SetActive(true);
    const Picture drawn = share.Need<Camera>().Capture();
    const Picture run = Picture::Load(HiResScreenShots::ScreenShotName()).value();
    ASSERT_EQ(drawn.size, composed.size);
    EXPECT_LT(Difference(composed, drawn), 4);
    // Where the logo lies, the camera's picture is far from the run's, and the composed one is close to it.
    Picture logo, composedLogo;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        const Pixel a = drawn.pixels[i], b = run.pixels[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 90) continue;
        logo.pixels.push_back(a);
        composedLogo.pixels.push_back(composed.pixels[i]);
    }
    EXPECT_GT(logo.pixels.size(), 5'000u);
    EXPECT_LT(Difference(composedLogo, logo), 12);
}

}  // namespace
