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
    held.picture = nullptr;
    held.lastBeneath.clear();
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
    const std::size_t heldAt = mayBeHeld ? StillHeld(cameras) : cameras.size();
    const bool holds = heldAt < cameras.size();
    if (holds && (!held.picture || held.picture->Size() != target.size)) {
        held.picture = Texture::CreateTarget(target.size);
        held.isDrawn = false;
        held.upTo = 0;
    }
    // The picture is first kept as it is drawn, for a copy, as long as no shade over it is laid into its colours.
    const bool keeps = holds && !held.isDrawn && !IsShadedOver(heldAt) && !lists[heldAt].Batches().HidesHeld();
    // A mended part is drawn over a picture kept in an earlier frame, so all beneath it is drawn whole there.
    if (!holds || keeps) LeaveOutHidden(cameras, first, heldAt);
    LayShades(cameras, first, holds && !keeps ? heldAt : cameras.size());
    std::size_t i = first;
    if (keeps)
        i = DrawAndKeep(target, cameras, heldAt);
    else if (holds)
        i = DrawHeld(target, cameras, heldAt, !lists[heldAt].Batches().HidesHeld());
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
        Batcher::Veil over;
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
    Batcher::Veil over;
    for (std::size_t i = cameras.size(); i-- > first;)
        over = veils[i] = lists[i].LayShades(over, i == first ? clearsOpaque : even[i - 1]);
}

// What moves much under a hold is drawn as usual, since drawing it into the picture as well would cost a copy more
// each frame: the picture is kept once what lies beneath has stood still for two frames, or changed only in small
// parts, such as a wheel that turns, and shown while it stays so, mended where it changes.
std::size_t Graphics::StillHeld(std::span<const Camera* const> cameras) {
    std::size_t at = cameras.size();
    for (std::size_t i = cameras.size(); i-- > 0 && at == cameras.size();)
        if (lists[i].Batches().HeldBatches() >= 0) at = i;
    // A handover wants what its camera drew by itself.
    if (at == cameras.size() || !handovers.empty() || std::ranges::any_of(cameras.first(at + 1), IsBent)) {
        held.picture = nullptr;
        held.lastBeneath.clear();
        held.alikeFrames = 0;
        return cameras.size();
    }

    held.beneath.resize(at + 1);
    for (std::size_t i = 0; i <= at; ++i) {
        const Batcher& shapes = lists[i].Batches();
        const bool isPart = i == at;
        Beneath& each = held.beneath[i];
        each.background = cameras[i]->background;
        each.covers = isPart ? shapes.HeldCovers() : shapes.Covers();
        each.corners.assign(shapes.corners.begin(),
                            shapes.corners.begin() + (isPart ? shapes.HeldCorners() : shapes.corners.size()));
        each.indices.assign(shapes.indices.begin(),
                            shapes.indices.begin() + (isPart ? shapes.HeldIndices() : shapes.indices.size()));
        each.batches.assign(shapes.batches.begin(),
                            shapes.batches.begin() + (isPart ? shapes.HeldBatches() : shapes.batches.size()));
    }
    held.mended.clear();
    const bool isStill = held.beneath == held.lastBeneath;
    std::optional<std::vector<Rect>> changed;
    if (!isStill) changed = Beneath::Changed(held.beneath, held.lastBeneath, clearing);
    std::swap(held.beneath, held.lastBeneath);
    if (!isStill && !changed) {
        held.isDrawn = false;
        held.upTo = 0;
        held.alikeFrames = 0;
        return cameras.size();
    }
    // What changes much every other frame would be kept for nothing each time.
    if (++held.alikeFrames < 2 && !held.isDrawn) return cameras.size();
    if (changed) held.mended = std::move(*changed);
    return at;
}

// Laid into the colours of what lies beneath, a shade over the held picture would be kept in it.
bool Graphics::IsShadedOver(std::size_t at) const {
    const Batcher& holder = lists[at].Batches();
    const auto isOver = [&](const Batcher::Shade& shade) { return shade.batch >= holder.HeldBatches(); };
    if (std::ranges::any_of(holder.Shades(), isOver)) return true;
    return std::any_of(lists.begin() + static_cast<std::ptrdiff_t>(at) + 1, lists.end(),
                       [](const DrawList& list) { return !list.Batches().Shades().empty(); });
}

// The frame that first keeps the picture draws it as usual, and copies it on the way, for little more than a frame
// without it.
std::size_t Graphics::DrawAndKeep(DrawTarget target, std::span<const Camera* const> cameras, std::size_t at) {
    for (std::size_t i = 0; i < at; ++i) DrawCamera(target, *cameras[i], lists[i].Batches(), i == 0, veils[i]);
    const Batcher& shapes = lists[at].Batches();
    DrawRenderers(*cameras[at], shapes, at == 0 ? std::optional(Color::black) : std::nullopt, shapes.HeldBatches(),
                  veils[at]);
    device->CopyFor(ShockwaveRing::Whole(target.size), *held.picture);
    held.isDrawn = true;
    held.upTo = static_cast<float>(target.size.height);
    device->Draw(shapes, shapes.HeldBatches());
    return at + 1;
}

bool Graphics::IsReadBeneath(std::size_t at) const {
    for (std::size_t i = 0; i <= at; ++i) {
        const Batcher& shapes = lists[i].Batches();
        const auto last = i == at ? shapes.HeldBatches() : static_cast<int>(shapes.batches.size());
        for (const Batcher::Batch& batch : std::span(shapes.batches).first(last))
            for (const Texture* texture : std::span(batch.textures).first(batch.textureCount))
                if (!device->textures.IsRead(*texture)) return false;
    }
    return true;
}

std::size_t Graphics::DrawHeld(DrawTarget target, std::span<const Camera* const> cameras, std::size_t at, bool shown) {
    const Batcher& shapes = lists[at].Batches();
    const auto width = static_cast<float>(target.size.width), height = static_cast<float>(target.size.height);
    // While nothing of it shows, the picture is drawn a band of rows a frame, so that no frame draws all beneath it,
    // and only once the scene has all that it drew last time, which the frames after its arrival may still be reading.
    const float band = preparer.IsPrepared() && IsReadBeneath(at) ? std::ceil(height / HeldPicture::hiddenBands) : 0;
    const float upTo = shown ? height : std::min(held.upTo + band, height);
    // What changed where the picture is drawn already is mended; the rest is drawn as it is now.
    const std::span<const Rect> mending = held.upTo > 0 ? std::span<const Rect>(held.mended) : std::span<const Rect>();
    if (upTo > held.upTo || !mending.empty()) {
        const DrawTarget picture{held.picture.get(), target.size};
        const auto drawBeneath = [&] {
            for (std::size_t i = 0; i < at; ++i) DrawCamera(picture, *cameras[i], lists[i].Batches(), i == 0);
            DrawRenderers(*cameras[at], shapes, at == 0 ? std::optional(Color::black) : std::nullopt,
                          shapes.HeldBatches());
        };
        device->Aim(picture);
        for (const Rect& part : mending) {
            device->Clip(part);
            drawBeneath();
        }
        if (upTo > held.upTo) {
            device->Clip({{0, held.upTo}, {width, upTo}});
            drawBeneath();
            held.upTo = upTo;
        }
        device->Aim(target);
        held.isDrawn = held.upTo >= height;
    }
    if (!shown) {
        device->Draw(shapes, shapes.FirstShown());
        return at + 1;
    }
    const Pixel white{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
    // The picture keeps its top row first.
    const Batcher::Corner corners[] = {{{0, 0}, {0, 1}, white, {}},
                                       {{width, 0}, {1, 1}, white, {}},
                                       {{width, height}, {1, 0}, white, {}},
                                       {{0, height}, {0, 0}, white, {}}};
    held.layer.Begin(target.size);
    held.layer.Add(held.picture.get(), corners, true);
    held.layer.LayShades(heldVeil, false);
    device->Draw(held.layer);
    device->Draw(shapes, shapes.HeldBatches());
    return at + 1;
}

// The target starts black under the first camera, unless what that camera shows covers it anyway.
void Graphics::DrawCamera(DrawTarget target, const Camera& camera, const Batcher& shapes, bool onBlack,
                          const Batcher::Veil& veil) {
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

// Outside its ring a shockwave leaves the picture as it is, so the camera draws into the target as usual, and only
// what the ring reads is copied to be bent.
void Graphics::DrawRing(DrawTarget target, const Camera& camera, const Batcher& shapes, bool onBlack,
                        const Batcher::Veil& veil, const PostEffect& post) {
    DrawRenderers(camera, shapes, onBlack ? std::optional(Color::black) : std::nullopt, SIZE_MAX, veil);
    const ShockwaveRing ring = ShockwaveRing::Of(target.size, post.effect.center, post.effect.time);
    device->CopyFor(ring, *beforeEffect);
    device->DrawShockwave(ring, *beforeEffect, post.effect.center, post.effect.time, false);
}

// What lies beneath a hold is drawn from the first batch, as it is even where what came after it hides it.
void Graphics::DrawRenderers(const Camera& camera, const Batcher& shapes, std::optional<Color> under,
                             std::size_t lastBatch, const Batcher::Veil& veil) {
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
void Graphics::Clear(Color color, const Batcher::Veil& veil, const Batcher& over) {
    if (veil.IsFlat()) return device->Clear(veil.Over(color, {0, 0}));
    const auto corner = [&](float x, int y) {
        Batcher::Corner corner{{x, static_cast<float>(y)}};
        const Color seen = veil.Over(color, corner.position);
        const auto byte = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * UINT8_MAX + 0.5f); };
        corner.multiply = {byte(seen.r), byte(seen.g), byte(seen.b), UINT8_MAX};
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
