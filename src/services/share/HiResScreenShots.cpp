/*
 * Makes two pictures in turn: HiResScreenShots captures the run when the Screenshot message
 * arrives, and HiResScreenShotsEx sets that picture beside a logo and captures the result. Both
 * use SavedShot, which writes the JPEG on another thread and yields a sprite only once the file is
 * written. The second depends on the first and takes nothing while the run's sprite is empty.
 */
#include "services/share/HiResScreenShots.h"

#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "core/text/Translations.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/Image.h"
#include "platform/Platform.h"

AUTHORABLE(HiResScreenShots);
AUTHORABLE(HiResScreenShotsEx);

void SavedShot::Take(const Camera& camera, std::string path, bool whenShown) {
    // The outer future is ready once the frame is captured, the inner one once the file is
    // written. The promise is shared because the callback can outlive this call, and a promise
    // cannot be copied.
    auto file = std::make_shared<std::promise<std::shared_future<Sprite>>>();
    // From here IsTaken is true, even though a `whenShown` capture is still to come, so a second
    // request is turned away at once.
    written = file->get_future().share();
    auto write = [file, path = std::move(path)](Picture capture) mutable {
        file->set_value(
            std::async(std::launch::async, [picture = std::move(capture), path = std::move(path)]() mutable {
                // Saving comes first, since making the sprite moves the picture away.
                if (picture.SaveJpeg(path)) return Sprite::FromPicture(std::move(picture));
                Log::Warning("{} cannot be written", path);
                return Sprite();
            }).share());
    };
    whenShown ? TheGraphics().CaptureWhenShown(camera, std::move(write)) : write(camera.Capture());
}

bool SavedShot::IsShown() const {
    // A wait of zero seconds only polls. IsTaken is asked first because waiting on a future
    // without a state is undefined.
    return IsTaken() && written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Sprite SavedShot::Written() const {
    // The outer get returns at once here; the inner one blocks until the writing thread is done.
    return IsShown() ? written.get().get() : Sprite();
}

void HiResScreenShots::Describe(Type<HiResScreenShots>& type) {
    type.Required("currCamera", &HiResScreenShots::currCamera);
}

std::string HiResScreenShots::ScreenShotName() {
    return Platform::Current().folder.File("screen.jpg");
}

void HiResScreenShots::OnStart() {
    Listen(MsgType::Screenshot, &HiResScreenShots::TakeHiResShot);
}

void HiResScreenShots::TakeHiResShot() {
    if (shot.IsTaken() || !currCamera) return;
    shot.Take(*currCamera, ScreenShotName(), true);
    Log::Info("Took screenshot to: {0}", ScreenShotName());
}

void HiResScreenShotsEx::Describe(Type<HiResScreenShotsEx>& type) {
    using Self = HiResScreenShotsEx;
    type.Required("currCamera", &Self::currCamera).Required("image", &Self::image).Required("logo", &Self::logo);
}

std::string HiResScreenShotsEx::ScreenShotName() {
    return Platform::Current().folder.File("screen2.jpg");
}

void HiResScreenShotsEx::OnCreate() {
    Singleton::OnCreate();
    Listen(MsgType::Screenshot, &HiResScreenShotsEx::TakeHiResShot);
}

void HiResScreenShotsEx::OnLateFrame() {
    TakeHiResShot();
    // Also runs when no shot was taken, so a run without a picture does not leave this camera on.
    currCamera->Object().SetActive(false);
}

void HiResScreenShotsEx::TakeHiResShot() {
    // May wait for the run's file to be written. The sprite is empty if the run was not captured,
    // its frame is still to be drawn, or writing failed.
    const Sprite run = HiResScreenShots::Instance().Screenshot();
    if (shot.IsTaken() || !run) return;
    // Both images must be set before Take, which captures immediately when `whenShown` is false.
    logo->SetSprite(TheSprites().Named(RuntimeData::Instance().lang == LanguageIndex::english ? "logo" : "logo_cn"));
    image->SetSprite(run);
    shot.Take(*currCamera, ScreenShotName(), false);  // Its camera draws nowhere else.
    Log::Info("Took screenshot2 to: {0}", ScreenShotName());
}
