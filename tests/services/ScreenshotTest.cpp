#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/OffscreenContext.h"
#include "run/camera/SimpleCameraController.h"
#include "services/share/HiResScreenShots.h"
#include "services/share/UIShare.h"
#include "support/EnterRun.h"
#include "support/GameTest.h"

namespace {

class ScreenshotTest : public GameTest {
protected:
    /// Takes both pictures in a new run scene, and tells whether the share menu opens.
    bool CanShareANewRun() {
        EnterRun(0);
        Frames(2);
        HiResScreenShots::Instance().TakeHiResShot();
        SimpleCameraController::Instance().cameraScreenshot->Object().SetActive(true);
        Frames();
        TheWorld().Create("Share").Add<UIShare>().DoShare();
        SceneObject* menu = TheWorld().Find("ShareMenu");
        if (menu) menu->Destroy();
        return menu != nullptr;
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
    static OffscreenContext& window = *new OffscreenContext({1280, 720});  // It must outlive every game.
    TheGraphics().UseWindow(window);
    EnterRun(0);
    Frames(2);
    HiResScreenShots::Instance().TakeHiResShot();
    EXPECT_FALSE(HiResScreenShots::Instance().Screenshot());

    TheGraphics().DrawScreen();
    ASSERT_TRUE(HiResScreenShots::Instance().Screenshot());
    const Picture drawn = TheWorld().Find("MainCamera")->Need<Camera>().Capture();
    const Picture saved = Picture::Load(HiResScreenShots::ScreenShotName()).value();
    ASSERT_EQ(saved.size, drawn.size);
    EXPECT_LT(Difference(saved, drawn), 4);
    EXPECT_GT(Difference(saved, Picture(drawn.size)), 20);  // Not blank.
}

}  // namespace
