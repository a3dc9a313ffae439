#include "engine/render/Camera.h"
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

}  // namespace
