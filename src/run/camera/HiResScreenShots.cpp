#include "run/camera/HiResScreenShots.h"

#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "core/text/Translations.h"
#include "engine/render/AtlasReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/Image.h"
#include "platform/Platform.h"
#include "run/camera/SimpleCameraController.h"

AUTHORABLE(HiResScreenShots);
AUTHORABLE(HiResScreenShotsEx);

namespace {

bool Save(const Picture& picture, const std::string& path) {
    if (picture.SaveJpeg(path)) return true;
    Log::Warning("{} cannot be written", path);
    return false;
}

constexpr float pixelsPerUnit = 100;

/// A sprite of the picture: the device's copy of it when there is one, or else one made from its pixels.
Sprite Showing(const Picture& picture, std::shared_ptr<Texture> copy) {
    if (!copy) return Sprite::FromPicture(picture, pixelsPerUnit);
    const Vec2 half = Vec2(picture.size.width, picture.size.height) / (2 * pixelsPerUnit);
    const bool opaque = std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
    return Sprite({.texture = std::move(copy),
                   .bounds = {-half, half},
                   .ink = {-half, half},
                   .uv = {{0, 1}, {1, 0}},
                   .opaque = opaque});
}

/// A channel of `over`, premultiplied, at a point between its pixels.
float Sample(const Picture& over, float x, float y, std::uint8_t Pixel::*channel) {
    const auto clamp = [](float value, int size) { return std::clamp(static_cast<int>(value), 0, size - 1); };
    const float left = std::floor(x), top = std::floor(y), across = x - left, down = y - top;
    const int x0 = clamp(left, over.size.width), x1 = clamp(left + 1, over.size.width);
    const int y0 = clamp(top, over.size.height), y1 = clamp(top + 1, over.size.height);
    const auto at = [&](int column, int row) { return static_cast<float>(over.At(column, row).*channel); };
    return (at(x0, y0) * (1 - across) + at(x1, y0) * across) * (1 - down) +
           (at(x0, y1) * (1 - across) + at(x1, y1) * across) * down;
}

/// Lays a premultiplied picture over another, stretched across `area`: pixels of `under` from its top left.
void Lay(Picture& under, const Picture& over, Rect area) {
    if (over.Empty() || area.IsEmpty()) return;
    const int left = std::max(0, static_cast<int>(std::round(area.min.x)));
    const int right = std::min(under.size.width, static_cast<int>(std::round(area.max.x)));
    const int top = std::max(0, static_cast<int>(std::round(area.min.y)));
    const int bottom = std::min(under.size.height, static_cast<int>(std::round(area.max.y)));
    const Vec2 scale = Vec2(over.size.width, over.size.height) / area.Size();
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - area.min.x) * scale.x - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f - area.min.y) * scale.y - 0.5f;
            const float cover = Sample(over, u, v, &Pixel::a) / 255;
            Pixel& pixel = under.At(x, y);
            for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                const float laid = Sample(over, u, v, channel) + static_cast<float>(pixel.*channel) * (1 - cover);
                pixel.*channel = static_cast<std::uint8_t>(std::clamp(std::lround(laid), 0L, 255L));
            }
        }
}

}  // namespace

void SavedShot::Take(const Camera& camera, std::string path, bool whenShown) {
    auto promise = std::make_shared<std::promise<Shown>>();
    shown = promise->get_future().share();
    auto write = [promise, path = std::move(path)](Picture capture, std::shared_ptr<Texture> copy) mutable {
        auto held = std::make_shared<Held>();
        held->pixels = std::make_shared<Picture>(std::move(capture));
        // The thread lets the pixels go before its file is ready, so that they can be handed over whole.
        auto writing =
            std::async(std::launch::async,
                       [pixels = held->pixels, copy = std::move(copy), path = std::move(path)]() mutable -> File {
                           const std::shared_ptr<const Picture> picture = std::exchange(pixels, nullptr);
                           if (!Save(*picture, path)) return {};
                           return {true, Showing(*picture, std::move(copy))};
                       });
        promise->set_value({held, writing.share()});
    };
    // The end screen shows the picture at about a third of its size: the share picture is made from its pixels.
    whenShown ? TheGraphics().CaptureWhenShown(camera, true, std::move(write)) : write(camera.Capture(), nullptr);
}

void SavedShot::Make(std::function<std::optional<Picture>()> make, std::string path) {
    std::promise<Shown> made;
    made.set_value({nullptr, std::async(std::launch::async, [make = std::move(make), path = std::move(path)] {
                                 const std::optional<Picture> picture = make();
                                 return File{picture && Save(*picture, path), {}};
                             }).share()});
    shown = made.get_future().share();
}

bool SavedShot::IsShown() const {
    return IsTaken() && shown.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool SavedShot::IsWritten() const {
    return IsShown() && shown.get().file.get().saved;
}

bool SavedShot::IsSettled() const {
    return IsShown() && shown.get().file.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::function<bool()> SavedShot::Saving() const {
    return [file = shown.get().file] { return file.get().saved; };
}

Sprite SavedShot::Written() const {
    return IsShown() ? shown.get().file.get().sprite : Sprite();
}

std::shared_ptr<Picture> SavedShot::TakePixels() {
    if (!IsShown() || !shown.get().held) return nullptr;
    Held& held = *shown.get().held;
    const std::scoped_lock lock(held.mutex);
    return std::exchange(held.pixels, nullptr);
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

void HiResScreenShots::OnLateFrame() {
    if (shareAsked || !shot.IsShown()) return;
    shareAsked = true;
    // The share camera's object has been active only if the share picture is made.
    const SimpleCameraController* cameras = SimpleCameraController::Existing();
    if (cameras && cameras->cameraScreenshot && !HiResScreenShotsEx::Existing())
        cameras->cameraScreenshot->Object().SetActive(true);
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
    ReadLogo();
}

void HiResScreenShotsEx::OnEnable() {
    // The run's picture is in its file by the time that the end screen shows it, not when the share picture is made.
    if (HiResScreenShots::Instance().IsSettled()) image->SetSprite(HiResScreenShots::Instance().Screenshot());
}

void HiResScreenShotsEx::OnLateFrame() {
    TakeHiResShot();
    currCamera->Object().SetActive(false);
}

void HiResScreenShotsEx::ReadLogo() {
    const Sprite sprite =
        TheSprites().Named(RuntimeData::Instance().lang == LanguageIndex::english ? "logo" : "logo_cn");
    if (sprite == logoSprite) return;
    logoSprite = sprite;
    logoPixels = std::async(std::launch::async, [sprite] { return ReadAtlasPixels(sprite); }).share();
}

Rect HiResScreenShotsEx::LogoInPixels() {
    App().TellServices(&Service::OnLayout);  // Its canvas has only just been switched on.
    const Rect world = logo->Rectangle().WorldBounds();
    // Only the ink has pixels, somewhere inside the authored rectangle that is stretched across the logo's.
    const Rect bounds = logoSprite->bounds, ink = logoSprite->ink;
    const auto toWorld = [&](Vec2 point) { return world.At((point - bounds.min) / bounds.Size()); };
    const Vec2 low = currCamera->WorldToScreen(toWorld(ink.min)), high = currCamera->WorldToScreen(toWorld(ink.max));
    const float height = App().ScreenSize().y;
    return {{low.x, height - high.y}, {high.x, height - low.y}};
}

void HiResScreenShotsEx::TakeHiResShot() {
    HiResScreenShots& run = HiResScreenShots::Instance();
    if (shot.IsTaken() || !run.IsShown()) return;
    std::shared_ptr<Picture> shown = run.TakePixels();
    if (!shown) return;
    ReadLogo();  // The language may have changed since the scene began.
    logo->SetSprite(logoSprite);
    shot.Make(
        [shown = std::move(shown), saved = run.Saving(), logo = logoPixels,
         where = LogoInPixels()]() mutable -> std::optional<Picture> {
            // Only a run's picture that is in its file is shared. Once it is, nothing else holds its pixels, and the
            // logo goes onto them.
            if (!saved()) {
                shown = nullptr;
                return std::nullopt;
            }
            Picture picture = shown.use_count() == 1 ? std::move(*shown) : *shown;
            shown = nullptr;
            Lay(picture, logo.get(), where);
            return picture;
        },
        ScreenShotName());
    Log::Info("Took screenshot2 to: {0}", ScreenShotName());
}
