#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/HeldPicture.h"
#include "engine/render/ScenePreparer.h"

class Camera;
class GlDevice;
class GraphicsContext;
class PostEffect;
struct DrawTarget;

/// Draws the scene, only when it is asked to. Without a window it makes a context of its own the first time.
class Graphics : public Service {
public:
    Graphics();
    ~Graphics() override;

    /// Before anything is drawn. The window must outlive the application.
    void UseWindow(GraphicsContext& window) { context = &window; }
    /// Keeps what each scene draws in this file, and from then on prepares a scene while it loads and its cover
    /// hides it: the programs of its draws are built and its atlases read, in a few milliseconds of each frame, so
    /// that no draw in play waits for either.
    void KeepRecordIn(std::string file);
    /// As above, with the record that the game comes with standing in for scenes that this machine has not drawn. On a
    /// machine that has drawn nothing, its programs are built on another thread once the first frame is out, where the
    /// window allows.
    void KeepRecordIn(std::string file, const std::string& shipped);
    /// Starts to prepare a scene before its load is asked for, as soon as its loader begins to cover the screen.
    void WillLoad(int scene) { preparer.WillLoad(scene); }

    /// Draws every live camera into the screen's part of the window, and blackens the rest.
    void DrawScreen();
    /// Draws one camera into a texture from `Texture::CreateTarget`.
    void DrawInto(const Texture& target, const Camera& camera);

    /// What the window would show now.
    Picture CaptureScreen();
    /// What the camera sees, as large as the screen.
    Picture Capture(const Camera& camera);
    /// Hands over what `camera` draws into the window in the next frame that is shown, before the cameras after it
    /// draw over it, so that nothing is drawn twice; and a texture of it that is already on the device, half as large
    /// each way when `halved`, for a picture that is never shown at more than half its size. Without a window the
    /// picture is captured at once, and there is no texture.
    void CaptureWhenShown(const Camera& camera, bool halved,
                          std::function<void(Picture, std::shared_ptr<Texture>)> done);

    /// Frees an atlas before its scene ends. It is read again if it is drawn again.
    void DropAtlas(const Texture& atlas);

    /// Makes a camera's capture one blank pixel, for play that nobody watches.
    bool skipsCameraCaptures = false;
    /// The kind of showing that the scene would have now, where its art turns on what the game chose, such as a
    /// run's world; empty where it does not. Each kind keeps a record of the atlases that it drew, so that its loader
    /// reads those and not what another kind of the scene showed.
    std::function<std::string(int scene)> kindOf;

    /// How many the last drawing took.
    int DrawCalls() const;
    /// How many pixels the last drawing wrote, counting each time that one was written.
    double PixelsFilled() const;
    /// How many of those were blended with what lay under them, which costs more.
    double PixelsBlended() const;
    /// How many of those read a texture, which costs more than a colour alone.
    double PixelsSampled() const;
    /// How many of those chose their texels among mipmaps pixel by pixel, which costs more still.
    double PixelsMipmapped() const;
    /// How many of those that read a texture coloured its texels, which costs more than showing them as they are.
    double PixelsTinted() const;
    /// How many textures take up the device's memory.
    int LoadedTextures() const;
    /// About how much of the device's memory they take.
    std::size_t TextureBytes() const;
    /// How many levels of the texture the device holds; 0 when it holds none.
    int TextureLevels(const Texture& texture) const;
    /// Counts up: each a program that a draw had to wait for, since no loader prepared it.
    int ProgramsBuiltInPlay() const;
    /// Counts up: each read from its file while a draw waited, since no loader read it ahead.
    int AtlasesReadWhenDrawn() const;
    /// How many of the driver's programs that copy for a shockwave the window's context has built.
    int CopiesMade() const;
    /// Whether another thread is still building programs that the shipped record holds.
    bool IsBuildingAside() const;
    /// Whether the programs that the scene draws first have been built, where another thread builds them: a loader
    /// lets the scene show only then, since a draw would wait for them.
    bool IsReadyToShow(int scene) const;
    /// Whether the driver has its program for copying out of the window, as a shockwave does.
    bool IsCopyWarm() const;

private:
    struct Handover {
        const Camera* camera;
        bool halved;
        std::function<void(Picture, std::shared_ptr<Texture>)> done;
    };

    void OnSceneUnloaded() override;
    void HandOver(const Camera& camera);

    GlDevice& Device();
    Picture Capture(std::span<const Camera* const> cameras);
    void DrawWindow(const Texture* texture, std::span<const Camera* const> cameras);
    void Draw(DrawTarget target, std::span<const Camera* const> cameras, bool mayHold);
    /// The first camera that the frame shows something of: one whose picture fills the target with something opaque
    /// hides those before it, unless one of them is to be captured by itself.
    std::size_t FirstSeen(std::span<const Camera* const> cameras) const;
    /// Leaves out of what the camera `first` starts with what the opaque rectangles of it and the later ones hide; only
    /// those beneath the hold of the camera `heldAt`, where a picture of them is kept.
    void LeaveOutHidden(std::span<const Camera* const> cameras, std::size_t first, std::size_t heldAt);
    /// Lays the shades of the cameras from `first` into the colours beneath them, unless something needs them drawn;
    /// only those over the hold of the camera `shownAt`, if that is shown.
    void LayShades(std::span<const Camera* const> cameras, std::size_t first, std::size_t shownAt);
    void PrepareScene(std::span<const Camera* const> cameras);
    /// While a scene loads, frees the atlases that only the cameras before `first` drew.
    void DropHidden(std::size_t first, std::size_t count);
    /// `veil` lies over the colour that the target starts with.
    void DrawCamera(DrawTarget target, const Camera& camera, const Batcher& shapes, bool onBlack,
                    const Veil& veil = {});
    /// All that lies beneath the hold of the camera `at`, under the frame's veils when `veiled`.
    void DrawBeneath(DrawTarget target, std::span<const Camera* const> cameras, std::size_t at, bool veiled);
    void DrawRing(DrawTarget target, const Camera& camera, const Batcher& shapes, bool onBlack, const Veil& veil,
                  const PostEffect& post);
    /// `under` is what the target must hold where nothing is drawn, when the camera has no background.
    void DrawRenderers(const Camera& camera, const Batcher& shapes, std::optional<Color> under,
                       std::size_t lastBatch = SIZE_MAX, const Veil& veil = {});
    /// Under a veil that changes across the target, the colour is drawn, where the shapes `over` leave it showing.
    void Clear(Color color, const Veil& veil, const Batcher& over);
    void Gather(PixelSize size, const Camera& camera, DrawList& into);

    std::unique_ptr<GraphicsContext> ownContext;
    GraphicsContext* context = nullptr;
    std::unique_ptr<GlDevice> device;
    std::shared_ptr<Texture> beforeEffect;
    std::vector<DrawList> lists;  ///< One for each camera that is drawn.
    std::vector<Veil> veils;      ///< Over the colour that each camera's target starts with.
    Veil heldVeil;                ///< Over the held picture that is shown.
    std::vector<Rect> hidden;
    ScenePreparer preparer;
    bool isFirstFrameOut = false;
    std::vector<Handover> handovers;
    HeldPicture held;
    Batcher clearLayer;
    PixelSize clearing;  ///< The size of what is drawn into.
    bool isNewScene = false;
};

inline Graphics& TheGraphics() {
    return App().Use<Graphics>();
}
