#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

#include "core/base/Singleton.h"
#include "engine/render/Sprite.h"

class Camera;
class Image;

/// One picture of a scene, written to the data folder off the frame.
class SavedShot {
public:
    /// What the camera draws now, or `whenShown` in the next frame that is shown, which costs no drawing of its own.
    /// Its sprite and its pixels are kept.
    void Take(const Camera& camera, std::string path, bool whenShown);
    /// A picture that `make` puts together on a thread of its own, or none. Only its file is kept.
    void Make(std::function<std::optional<Picture>()> make, std::string path);
    bool IsTaken() const { return shown.valid(); }
    /// Whether the frame with the picture has been drawn.
    bool IsShown() const;
    /// Waits for the file. Whether this very picture is in it; false while its frame is still to be drawn.
    bool IsWritten() const;
    /// Whether its file is done with, written or not, without waiting.
    bool IsSettled() const;
    /// Once shown: waits, on whichever thread calls it, for the file, and tells whether this very picture is in it.
    std::function<bool()> Saving() const;
    /// Waits for the file. Empty unless this very picture is in it and was taken, or while its frame is still to be
    /// drawn.
    Sprite Written() const;
    /// Hands over the pixels of a picture taken, once it is shown; null after the first call. Each is a screenful,
    /// so only one owner keeps them.
    std::shared_ptr<Picture> TakePixels();

private:
    struct File {
        bool saved = false;
        Sprite sprite;
    };
    struct Held {
        std::mutex mutex;
        std::shared_ptr<Picture> pixels;
    };
    struct Shown {
        std::shared_ptr<Held> held;
        std::shared_future<File> file;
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
    /// Whether the picture is shown, and then whether its file is done with, without waiting.
    bool IsShown() const { return shot.IsShown(); }
    bool IsSettled() const { return shot.IsSettled(); }
    std::function<bool()> Saving() const { return shot.Saving(); }
    /// What the window showed, without a trip through the file, for the share picture to be made from; null until
    /// that frame is shown, and once handed over.
    std::shared_ptr<Picture> TakePixels() { return shot.TakePixels(); }

private:
    void OnStart() override;
    /// Once the picture is shown, has the share picture made from its pixels at once, so that they are not kept
    /// while the end screens come in.
    void OnLateFrame() override;

    Ref<Camera> currCamera;
    SavedShot shot;
    bool shareAsked = false;
};

/// The picture to share: the run's with the logo. It is composed in the frame in which its camera's object is
/// activated, which it then switches off again: as soon as the run's picture is shown, and again by the end screen,
/// which then finds it made. It is put together from what the window showed, off the frame.
class HiResScreenShotsEx : public Singleton<HiResScreenShotsEx> {
public:
    static void Describe(Type<HiResScreenShotsEx>& type);
    static std::string ScreenShotName();

    void TakeHiResShot();
    /// Waits until the picture is in its file. Nothing draws it, so it is kept only there.
    bool IsWritten() const { return shot.IsWritten(); }

private:
    /// Registers itself: its object stays inactive until a shot, where no lookup would find it.
    void OnCreate() override;
    void OnEnable() override;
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
