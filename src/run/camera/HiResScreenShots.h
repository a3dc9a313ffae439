#pragma once

#include <functional>
#include <future>
#include <memory>

#include "core/base/Singleton.h"
#include "engine/render/Sprite.h"

class Camera;
class Image;

/// One picture of a scene, written to the data folder off the frame.
class SavedShot {
public:
    /// What the camera draws now, or `whenShown` in the next frame that is shown, which costs no drawing of its own.
    void Take(const Camera& camera, std::string path, bool whenShown);
    /// A picture that `make` puts together on a thread of its own.
    void Make(std::function<Picture()> make, std::string path);
    bool IsTaken() const { return shown.valid(); }
    /// Whether the frame with the picture has been drawn.
    bool IsShown() const;
    /// Waits for the file. Empty unless this very picture is in it, or while its frame is still to be drawn.
    Sprite Written() const;
    /// The pixels, once it is shown; waits for them when they are still being put together.
    std::shared_ptr<const Picture> Pixels() const;

private:
    struct Shown {
        std::shared_future<std::shared_ptr<const Picture>> pixels;
        std::shared_future<Sprite> file;
    };

    std::shared_future<Shown> shown;
};

/// The picture of a run's end, for the end screen.
class HiResScreenShots : public Singleton<HiResScreenShots> {
public:
    static void Describe(Type<HiResScreenShots>& type);
    static std::string ScreenShotName();

    /// Once per scene; later calls do nothing.
    void TakeHiResShot();
    /// Empty when none was taken, or it could not be written.
    Sprite Screenshot() const { return shot.Written(); }
    /// What the window showed, without a trip through the file; null until that frame is shown.
    std::shared_ptr<const Picture> Pixels() const { return shot.Pixels(); }

private:
    void OnStart() override;

    Ref<Camera> currCamera;
    SavedShot shot;
};

/// The picture to share: the run's with the logo. It is composed in the frame in which its camera's object is
/// activated, which it then switches off again. It is put together from what the window showed, off the frame.
class HiResScreenShotsEx : public Singleton<HiResScreenShotsEx> {
public:
    static void Describe(Type<HiResScreenShotsEx>& type);
    static std::string ScreenShotName();

    void TakeHiResShot();
    /// Waits until the picture is in its file.
    Sprite Screenshot() const { return shot.Written(); }
    /// The picture itself; waits until it is put together.
    std::shared_ptr<const Picture> Pixels() const { return shot.Pixels(); }

private:
    /// Registers itself: its object stays inactive until a shot, where no lookup would find it.
    void OnCreate() override;
    void OnLateFrame() override;
    /// The logo's pixels are read from its atlas while the scene loads, so that no frame waits for the disk.
    void ReadLogo();
    /// Where the logo lies on the share camera's screen, in pixels from the top left.
    Rect LogoInPixels();

    Ref<Camera> currCamera;
    Ref<Image> image;
    Ref<Image> logo;
    SavedShot shot;
    Sprite logoSprite;
    std::shared_future<Picture> logoPixels;
};
