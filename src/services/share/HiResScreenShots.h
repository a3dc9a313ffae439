#pragma once

#include <future>

#include "core/base/Singleton.h"
#include "engine/render/Sprite.h"

class Camera;
class Image;

/// One picture of a scene, written to the data folder off the frame.
class SavedShot {
public:
    /// What the camera draws now, or `whenShown` in the next frame that is shown, which costs no drawing of its own.
    void Take(const Camera& camera, std::string path, bool whenShown);
    bool IsTaken() const { return written.valid(); }
    /// Whether the frame with the picture has been drawn.
    bool IsShown() const;
    /// Waits for the file. Empty unless this very picture is in it, or while its frame is still to be drawn.
    Sprite Written() const;

private:
    std::shared_future<std::shared_future<Sprite>> written;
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

private:
    void OnStart() override;

    Ref<Camera> currCamera;
    SavedShot shot;
};

/// The picture to share: the run's with the logo. It is composed in the frame in which its camera's object is
/// activated, which it then switches off again.
class HiResScreenShotsEx : public Singleton<HiResScreenShotsEx> {
public:
    static void Describe(Type<HiResScreenShotsEx>& type);
    static std::string ScreenShotName();

    void TakeHiResShot();
    Sprite Screenshot() const { return shot.Written(); }

private:
    /// Registers itself: its object stays inactive until a shot, where no lookup would find it.
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Camera> currCamera;
    Ref<Image> image;
    Ref<Image> logo;
    SavedShot shot;
};
