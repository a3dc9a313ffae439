#include "engine/render/Graphics.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShockwaveRing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/OffscreenContext.h"

AUTHORABLE(PostEffect);

namespace {

PixelSize ToPixels(Vec2 size) {
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

PixelSize ScreenPixels() {
    return ToPixels(App().ScreenSize());
}

/// The screen's part of the window, or of a texture as large as the window, which keeps its top row first.
DrawTarget ScreenInWindow(const Texture* texture) {
    const Rect area = App().ScreenArea();
    const int bottom = RoundToInt(texture ? App().WindowSize().y - area.max.y : area.min.y);
    return {texture, ScreenPixels(), RoundToInt(area.min.x), bottom};
}

/// Whether a shockwave bends the camera's picture.
bool IsBent(const Camera* camera) {
    const PostEffect* post = camera->Object().Get<PostEffect>();
    return post && post->IsEnabled();
}

/// Whether the camera's picture is bent over the whole of what lies beneath it, rather than only in its ring, where it
/// reads what the camera drew straight into the target.
bool IsBentWhole(const Camera* camera) {
    return IsBent(camera) && !(camera->background && camera->background->a >= 1);
}

}  // namespace

Graphics::Graphics() : preparer(kindOf) {}

Graphics::~Graphics() {
    preparer.Finish(device.get());
    if (device) context->MakeCurrent();
}

void Graphics::KeepRecordIn(std::string file) {
    KeepRecordIn(std::move(file), "");
}

void Graphics::KeepRecordIn(std::string file, const std::string& shipped) {
    preparer.KeepRecordIn(std::move(file), shipped);
}

GlDevice& Graphics::Device() {
    if (!context) context = (ownContext = std::make_unique<OffscreenContext>()).get();
    context->MakeCurrent();
    if (!device) device = std::make_unique<GlDevice>();
    return *device;
}

void Graphics::DrawScreen() {
    isFirstFrameOut = device != nullptr;
    if (isFirstFrameOut) preparer.BuildAside(ownContext ? nullptr : context, *device);
    preparer.LetBuilderGoWhenDone();
    DrawWindow(nullptr, TheStage().Cameras());
}

void Graphics::DrawInto(const Texture& target, const Camera& camera) {
    Draw({&target, target.Size()}, std::array{&camera}, false);
}

Picture Graphics::CaptureScreen() {
    App().TellServices(&Service::OnLayout);  // A capture may come in the middle of a frame.
    const std::shared_ptr<Texture> target = Texture::CreateTarget(ToPixels(App().WindowSize()));
    DrawWindow(target.get(), TheStage().Cameras());
    return device->Read();
}

Picture Graphics::Capture(const Camera& camera) {
    if (skipsCameraCaptures) return Picture({1, 1});
    return Capture(std::array{&camera});
}

Picture Graphics::Capture(std::span<const Camera* const> cameras) {
    App().TellServices(&Service::OnLayout);  // A capture may come in the middle of a frame.
    const std::shared_ptr<Texture> target = Texture::CreateTarget(ScreenPixels());
    Draw({target.get(), target->Size()}, cameras, false);
    return device->Read();
}

void Graphics::CaptureWhenShown(const Camera& camera, bool halved,
                                std::function<void(Picture, std::shared_ptr<Texture>)> done) {
    if (skipsCameraCaptures || ownContext || !context) return done(Capture(camera), nullptr);
    handovers.push_back({&camera, halved, std::move(done)});
}

void Graphics::OnSceneUnloaded() {
    preparer.SceneEnded(device.get());
    if (device) device->StartScene();
    isNewScene = true;
    held.LetGo();
    handovers.clear();  // Their cameras are gone.
}

void Graphics::HandOver(const Camera& camera) {
    for (auto handover = handovers.begin(); handover != handovers.end();) {
        if (handover->camera != &camera) {
            ++handover;
            continue;
        }
        Picture picture = device->Read();
        // The window keeps its bottom row first.
        for (int y = 0; y < picture.size.height / 2; ++y)
            std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.size.width,
                             &picture.At(0, picture.size.height - 1 - y));
        // Whatever shows the picture shows this, sent to the device now, so that no copy of its pixels waits for that.
        const PixelSize whole = picture.size;
        const PixelSize size = handover->halved ? PixelSize{(whole.width + 1) / 2, (whole.height + 1) / 2} : whole;
        std::shared_ptr<Texture> shown = Texture::CreateTarget(size);
        handover->halved ? device->textures.FillHalved(*shown, picture) : device->textures.Fill(*shown, picture);
        auto done = std::move(handover->done);
        handover = handovers.erase(handover);
        done(std::move(picture), std::move(shown));
    }
}

int Graphics::ProgramsBuiltInPlay() const {
    return device ? device->statesMetUnprepared : 0;
}

bool Graphics::IsBuildingAside() const {
    return preparer.IsBuildingAside();
}

int Graphics::CopiesMade() const {
    return device ? device->CopiesMade() : 0;
}

bool Graphics::IsCopyWarm() const {
    return device && device->IsCopyWarm();
}

int Graphics::AtlasesReadWhenDrawn() const {
    return device ? device->textures.atlasesReadWhenDrawn : 0;
}

bool Graphics::IsReadyToShow(int scene) const {
    return preparer.IsReadyToShow(scene);
}

int Graphics::DrawCalls() const {
    return device ? device->drawCalls : 0;
}

double Graphics::PixelsFilled() const {
    return device ? device->pixelsFilled : 0;
}

double Graphics::PixelsBlended() const {
    return device ? device->pixelsBlended : 0;
}

double Graphics::PixelsSampled() const {
    return device ? device->pixelsSampled : 0;
}

double Graphics::PixelsMipmapped() const {
    return device ? device->pixelsMipmapped : 0;
}

double Graphics::PixelsTinted() const {
    return device ? device->pixelsTinted : 0;
}

int Graphics::LoadedTextures() const {
    return device ? device->textures.Count() : 0;
}

std::size_t Graphics::TextureBytes() const {
    return device ? device->textures.Bytes() : 0;
}

int Graphics::TextureLevels(const Texture& texture) const {
    return device ? device->textures.Levels(texture) : 0;
}

void Graphics::DropAtlas(const Texture& atlas) {
    // The scene that loads would only read it again.
    const DrawRecord::Scene* next = preparer.Coming();
    if (next && next->atlases.contains(atlas.AtlasPath())) return;
    if (device) Device().textures.Drop(atlas);
}

// What the old scene alone showed goes before anything new is read, so the two scenes' art is never held at once.
void Graphics::PrepareScene(std::span<const Camera* const> cameras) {
    std::set<const Texture*> shown;
    for (std::size_t i = 0; i < cameras.size(); ++i)
        for (const Batcher::Batch& batch : lists[i].Batches().batches)
            for (int t = 0; t < batch.textureCount; ++t) {
                shown.insert(batch.textures[t]);
                if (batch.shrunk[t]) device->textures.ExpectShrunk(*batch.textures[t]);
            }
    // And what the scene showed last time, which its loader may have read ahead.
    if (const DrawRecord::Scene* recorded = preparer.Shown())
        for (const std::string& file : recorded->atlases) shown.insert(TheSprites().Atlas(file).get());
    device->textures.DropAtlasesBut(shown);
    beforeEffect = nullptr;
}

// A loader that hides the leaving scene lets its art go before the coming scene's is read, so that the two are not
// held at once. The leaving scene is not shown again; what the coming one drew last time stays. Without a record of
// that, an atlas that both scenes draw would be read again, so all stays.
void Graphics::DropHidden(std::size_t first, std::size_t count) {
    const DrawRecord::Scene* next = preparer.Coming();
    if (!next) return;
    std::set<const Texture*> kept;
    for (std::size_t i = first; i < count; ++i)
        for (const Batcher::Batch& batch : lists[i].Batches().batches)
            kept.insert(batch.textures.begin(), batch.textures.begin() + batch.textureCount);
    for (const std::string& file : next->atlases) kept.insert(TheSprites().Atlas(file).get());
    device->textures.DropAtlasesBut(kept);
}

void Graphics::DrawWindow(const Texture* texture, std::span<const Camera* const> cameras) {
    const DrawTarget window{texture, ToPixels(App().WindowSize())};
    const DrawTarget screen = ScreenInWindow(texture);
    Device().Aim(window);
    if (screen.size != window.size) device->Clear(Color::black);
    Draw(screen, cameras, true);
    device->Aim(window);
    // A shockwave lasts a moment, and the copy of the screen that it bends should not outlast it.
    if (std::ranges::none_of(cameras, IsBent)) beforeEffect = nullptr;
}

void Graphics::Draw(DrawTarget target, std::span<const Camera* const> cameras, bool mayHold) {
    Device().drawCalls = 0;
    device->pixelsFilled = 0;
    device->pixelsBlended = 0;
    device->pixelsSampled = 0;
    device->pixelsMipmapped = 0;
    device->pixelsTinted = 0;
    device->textures.Sweep();
    if (lists.size() < cameras.size()) lists.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) Gather(target.size, *cameras[i], lists[i]);
    if (std::exchange(isNewScene, false)) PrepareScene(cameras);
    device->Aim(target);
    clearing = target.size;
    const std::size_t first = FirstSeen(cameras);
    if (!target.texture) {
        if (first > 0) DropHidden(first, cameras.size());
        // What every process builds anew goes under the first loader, and not into a frame that shows the screen.
        if (preparer.SceneToPrepare().second && isFirstFrameOut && !ownContext) device->WarmCopy();
        preparer.Prepare(*device, first == 0);
    }
    // Whether the held picture is shown must be known before the shades are laid, which change what it compares. A
    // camera that hides all before it may still hold it, hidden, for when it no longer hides it.
    const bool mayBeHeld = mayHold && (first == 0 || lists[first].Batches().HidesHeld());
    // A handover wants what its camera drew by itself, and a shockwave bends what lies beneath it.
    const auto bent = static_cast<std::size_t>(std::ranges::find_if(cameras, IsBent) - cameras.begin());
    const auto drawBeneath = [this, &cameras](DrawTarget into, std::size_t at, bool veiled) {
        DrawBeneath(into, cameras, at, veiled);
    };
    const HeldPicture::Frame forHeld{*device, target, cameras, lists, handovers.empty() ? bent : 0, drawBeneath};
    const std::size_t heldAt = mayBeHeld ? held.StillAt(forHeld) : cameras.size();
    const bool holds = heldAt < cameras.size();
    const bool keeps = holds && held.KeepsAsDrawn(forHeld, heldAt);
    // A mended part is drawn over a picture kept in an earlier frame, so all beneath it is drawn whole there.
    if (!holds || keeps) LeaveOutHidden(cameras, first, heldAt);
    LayShades(cameras, first, holds && !keeps ? heldAt : cameras.size());
    std::size_t i = first;
    if (keeps)
        i = held.DrawAndKeep(forHeld, heldAt);
    else if (holds)
        i = held.Draw(forHeld, heldAt, !lists[heldAt].Batches().HidesHeld(), heldVeil, preparer.IsPrepared());
    for (; i < cameras.size(); ++i) {
        DrawCamera(target, *cameras[i], lists[i].Batches(), i == first, veils[i]);
        if (!target.texture && !handovers.empty()) HandOver(*cameras[i]);
    }
    if (cameras.empty()) device->Clear(Color::black);
    preparer.Learn(*device);
}

// A camera whose picture fills the target with something opaque hides every camera before it, which then draws
// nothing; unless one of those is to be captured by itself.
std::size_t Graphics::FirstSeen(std::span<const Camera* const> cameras) const {
    if (!handovers.empty()) return 0;
    for (std::size_t i = cameras.size(); i-- > 1;)
        if (lists[i].Batches().Covers()) return i;
    return 0;
}

// The opaque picture that the first camera seen starts with need not be drawn where opaque rectangles are to be drawn
// over it, by it or by the cameras after it, as long as they all draw straight into the target: a post effect that
// bends a camera's whole picture would move those pixels, and a handover wants a camera's own. Nor need any other
// shape, such as the rays behind a hero. A shockwave's ring reads what its camera and those before it drew, before the
// cameras after it draw, so what those later ones hide there is drawn. A picture that is kept would keep the holes
// under what lies over it, so then only what lies beneath it is left out, and the camera that holds it keeps its
// shapes as they are.
void Graphics::LeaveOutHidden(std::span<const Camera* const> cameras, std::size_t first, std::size_t heldAt) {
    const bool holds = heldAt < cameras.size();
    const auto seen = std::span(lists).subspan(first, (holds ? heldAt + 1 : cameras.size()) - first);
    if (seen.empty() || !handovers.empty() || std::ranges::any_of(cameras, IsBentWhole)) return;
    // The cameras up to the last one whose ring reads them, in `seen`.
    std::size_t read = 0;
    for (std::size_t i = first; i < cameras.size(); ++i)
        if (IsBent(cameras[i])) read = i - first + 1;
    const auto hiding = [&](std::size_t i) {
        return holds && first + i == heldAt ? seen[i].Batches().HidingBeneath() : seen[i].Batches().Hiding();
    };
    hidden.clear();
    for (std::size_t i = seen.size(); i-- > 0;) {
        if (i + 1 == read) hidden.clear();
        if (!holds || first + i < heldAt) seen[i].LeaveOutUnder(hidden);
        hidden.insert(hidden.end(), hiding(i).begin(), hiding(i).end());
    }
    hidden.clear();
    for (std::size_t i = 0; i < (read > 0 ? std::min(read, seen.size()) : seen.size()); ++i)
        hidden.insert(hidden.end(), hiding(i).begin(), hiding(i).end());
    if (!holds || first < heldAt) seen.front().LeaveOut(hidden);
}

// A shade costs a blended screenful, where laying it into the colours of what it covers costs nothing. A post effect
// bends what lies under a veil and a handover wants a camera's own colours, so they keep their shades drawn. A held
// picture that is shown keeps the shades beneath it drawn into it, and takes those over it into its own colours, as
// one more shape. A hold that is not shown, as while its shade fades, lets all be laid.
void Graphics::LayShades(std::span<const Camera* const> cameras, std::size_t first, std::size_t shownAt) {
    veils.assign(cameras.size(), {});
    heldVeil = {};
    const auto seen = std::span(lists).subspan(first, cameras.size() - first);
    const auto shaded = [](const DrawList& list) { return !list.Batches().Shades().empty(); };
    if (std::ranges::none_of(seen, shaded) || !handovers.empty() || std::ranges::any_of(cameras.subspan(first), IsBent))
        return;
    if (shownAt < cameras.size()) {
        Veil over;
        for (std::size_t i = cameras.size(); i-- > shownAt + 1;) over = veils[i] = lists[i].LayShades(over, false);
        const Batcher& holder = lists[shownAt].Batches();
        heldVeil = lists[shownAt].LayShades(over, false, holder.HeldBatches(), holder.HeldCorners());
        return;
    }
    // A veil that changes across the screen turns a clear into a drawn shape, which could not leave a clear colour.
    const bool clearsOpaque = std::ranges::all_of(
        cameras.subspan(first), [](const Camera* camera) { return !camera->background || camera->background->a >= 1; });
    std::vector<bool> even(cameras.size());
    for (std::size_t i = first; i < cameras.size(); ++i)
        even[i] = (i == first ? clearsOpaque : even[i - 1]) && lists[i].Batches().IsEvenBefore(SIZE_MAX);
    Veil over;
    for (std::size_t i = cameras.size(); i-- > first;)
        over = veils[i] = lists[i].LayShades(over, i == first ? clearsOpaque : even[i - 1]);
}

// The target starts black under the first camera, unless what that camera shows covers it anyway.
void Graphics::DrawCamera(DrawTarget target, const Camera& camera, const Batcher& shapes, bool onBlack,
                          const Veil& veil) {
    const PostEffect* post = camera.Object().Get<PostEffect>();
    if (!post || !post->IsEnabled())
        return DrawRenderers(camera, shapes, onBlack ? std::optional(Color::black) : std::nullopt, SIZE_MAX, veil);

    if (!beforeEffect || beforeEffect->Size() != target.size) beforeEffect = Texture::CreateTarget(target.size);
    if (!IsBentWhole(&camera)) return DrawRing(target, camera, shapes, onBlack, veil, *post);

    // What lies beneath shows through the camera's picture, which must then be bent apart from it.
    if (onBlack) device->Clear(Color::black);
    device->Aim({beforeEffect.get(), target.size});
    DrawRenderers(camera, shapes, Color::clear);
    device->Aim(target);
    device->DrawShockwave(ShockwaveRing::Whole(target.size), *beforeEffect, post->effect.center, post->effect.time,
                          !camera.background);
}

void Graphics::DrawBeneath(DrawTarget target, std::span<const Camera* const> cameras, std::size_t at, bool veiled) {
    const Veil none;
    for (std::size_t i = 0; i < at; ++i)
        DrawCamera(target, *cameras[i], lists[i].Batches(), i == 0, veiled ? veils[i] : none);
    const Batcher& shapes = lists[at].Batches();
    DrawRenderers(*cameras[at], shapes, at == 0 ? std::optional(Color::black) : std::nullopt, shapes.HeldBatches(),
                  veiled ? veils[at] : none);
}

// Outside its ring a shockwave leaves the picture as it is, so the camera draws into the target as usual, and only
// what the ring reads is copied to be bent.
void Graphics::DrawRing(DrawTarget target, const Camera& camera, const Batcher& shapes, bool onBlack, const Veil& veil,
                        const PostEffect& post) {
    DrawRenderers(camera, shapes, onBlack ? std::optional(Color::black) : std::nullopt, SIZE_MAX, veil);
    const ShockwaveRing ring = ShockwaveRing::Of(target.size, post.effect.center, post.effect.time);
    device->CopyFor(ring, *beforeEffect);
    device->DrawShockwave(ring, *beforeEffect, post.effect.center, post.effect.time, false);
}

// What lies beneath a hold is drawn from the first batch, as it is even where what came after it hides it.
void Graphics::DrawRenderers(const Camera& camera, const Batcher& shapes, std::optional<Color> under,
                             std::size_t lastBatch, const Veil& veil) {
    const bool beneath = lastBatch != SIZE_MAX;
    if (!(beneath ? shapes.HeldCovers() : shapes.Covers())) {
        if (camera.background)
            Clear(*camera.background, veil, shapes);
        else if (under)
            Clear(*under, veil, shapes);
    }
    device->Draw(shapes, beneath ? 0 : shapes.FirstShown(), lastBatch);
}

// Where opaque rectangles fill whole rows, nothing of a clear shows, so a clear that has to be drawn leaves them out.
void Graphics::Clear(Color color, const Veil& veil, const Batcher& over) {
    if (veil.IsFlat()) return device->Clear(veil.Over(color, {0, 0}));
    const auto corner = [&](float x, int y) {
        Batcher::Corner corner{{x, static_cast<float>(y)}};
        const Color seen = veil.Over(color, corner.position);
        corner.multiply = {Pixel::Channel(seen.r), Pixel::Channel(seen.g), Pixel::Channel(seen.b), UINT8_MAX};
        return corner;
    };
    const auto width = static_cast<float>(clearing.width);
    clearLayer.Begin(clearing);
    const auto band = [&](int bottom, int top) {
        if (bottom >= top) return;
        const Batcher::Corner corners[] = {corner(0, bottom), corner(width, bottom), corner(width, top),
                                           corner(0, top)};
        clearLayer.Add(nullptr, corners, true);
    };
    int from = 0;
    for (const auto& [first, last] : over.FilledRows()) {
        band(from, first);
        from = last + 1;
    }
    band(from, clearing.height);
    device->Draw(clearLayer);
}

void Graphics::Gather(PixelSize size, const Camera& camera, DrawList& into) {
    into.Begin(camera.View({size.width, size.height}), size);
    for (Renderer* renderer : TheStage().SeenBy(camera)) renderer->Object().Guard([&] { renderer->Draw(into); });
}
