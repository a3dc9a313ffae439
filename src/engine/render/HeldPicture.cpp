#include "engine/render/HeldPicture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShockwaveRing.h"
#include "engine/render/gl/GlDevice.h"

// What moves much under a hold is drawn as usual, since drawing it into the picture as well would cost a copy more
// each frame: the picture is kept once what lies beneath has stood still for two frames, or changed only in small
// parts, such as a wheel that turns, and shown while it stays so, mended where it changes.
std::size_t HeldPicture::StillAt(const Frame& frame) {
    const std::span<const Camera* const> cameras = frame.cameras;
    std::size_t at = cameras.size();
    for (std::size_t i = cameras.size(); i-- > 0 && at == cameras.size();)
        if (frame.lists[i].Batches().HeldBatches() >= 0) at = i;
    if (at == cameras.size() || at >= frame.asUsualFrom) {
        LetGo();
        return cameras.size();
    }

    beneath.resize(at + 1);
    for (std::size_t i = 0; i <= at; ++i) {
        const Batcher& shapes = frame.lists[i].Batches();
        const bool isPart = i == at;
        Beneath& each = beneath[i];
        each.background = cameras[i]->background;
        each.covers = isPart ? shapes.HeldCovers() : shapes.Covers();
        each.corners.assign(shapes.corners.begin(),
                            shapes.corners.begin() + (isPart ? shapes.HeldCorners() : shapes.corners.size()));
        each.indices.assign(shapes.indices.begin(),
                            shapes.indices.begin() + (isPart ? shapes.HeldIndices() : shapes.indices.size()));
        each.batches.assign(shapes.batches.begin(),
                            shapes.batches.begin() + (isPart ? shapes.HeldBatches() : shapes.batches.size()));
    }
    mended.clear();
    const bool isStill = beneath == lastBeneath;
    std::optional<std::vector<Rect>> changed;
    if (!isStill) changed = Beneath::Changed(beneath, lastBeneath, frame.target.size);
    std::swap(beneath, lastBeneath);
    if (!isStill && !changed) {
        isDrawn = false;
        upTo = 0;
        alikeFrames = 0;
        return cameras.size();
    }
    // What changes much every other frame would be kept for nothing each time.
    if (++alikeFrames < 2 && !isDrawn) return cameras.size();
    if (changed) mended = std::move(*changed);
    if (!picture || picture->Size() != frame.target.size) {
        picture = Texture::CreateTarget(frame.target.size);
        isDrawn = false;
        upTo = 0;
    }
    return at;
}

// The picture is first kept as it is drawn, for a copy, as long as no shade over it is laid into its colours.
bool HeldPicture::KeepsAsDrawn(const Frame& frame, std::size_t at) const {
    return !isDrawn && !IsShadedOver(frame, at) && !frame.lists[at].Batches().HidesHeld();
}

// Laid into the colours of what lies beneath, a shade over the held picture would be kept in it.
bool HeldPicture::IsShadedOver(const Frame& frame, std::size_t at) const {
    const Batcher& holder = frame.lists[at].Batches();
    const auto isOver = [&](const Batcher::Shade& shade) { return shade.batch >= holder.HeldBatches(); };
    if (std::ranges::any_of(holder.Shades(), isOver)) return true;
    return std::ranges::any_of(frame.lists.subspan(at + 1),
                               [](const DrawList& list) { return !list.Batches().Shades().empty(); });
}

// The frame that first keeps the picture draws it as usual, and copies it on the way, for little more than a frame
// without it.
std::size_t HeldPicture::DrawAndKeep(const Frame& frame, std::size_t at) {
    frame.drawBeneath(frame.target, at, true);
    frame.device.CopyFor(ShockwaveRing::Whole(frame.target.size), *picture);
    isDrawn = true;
    upTo = static_cast<float>(frame.target.size.height);
    const Batcher& shapes = frame.lists[at].Batches();
    frame.device.Draw(shapes, shapes.HeldBatches());
    return at + 1;
}

bool HeldPicture::IsReadBeneath(const Frame& frame, std::size_t at) const {
    for (std::size_t i = 0; i <= at; ++i) {
        const Batcher& shapes = frame.lists[i].Batches();
        const auto last = i == at ? shapes.HeldBatches() : static_cast<int>(shapes.batches.size());
        for (const Batcher::Batch& batch : std::span(shapes.batches).first(last))
            for (const Texture* texture : std::span(batch.textures).first(batch.textureCount))
                if (!frame.device.textures.IsRead(*texture)) return false;
    }
    return true;
}

std::size_t HeldPicture::Draw(const Frame& frame, std::size_t at, bool shown, const Veil& veil, bool isPrepared) {
    const Batcher& shapes = frame.lists[at].Batches();
    const DrawTarget& target = frame.target;
    const auto width = static_cast<float>(target.size.width), height = static_cast<float>(target.size.height);
    // While nothing of it shows, the picture is drawn a band of rows a frame, so that no frame draws all beneath it,
    // and only once the scene has all that it drew last time, which the frames after its arrival may still be reading.
    const float band = isPrepared && IsReadBeneath(frame, at) ? std::ceil(height / hiddenBands) : 0;
    const float next = shown ? height : std::min(upTo + band, height);
    // What changed where the picture is drawn already is mended; the rest is drawn as it is now.
    const std::span<const Rect> mending = upTo > 0 ? std::span<const Rect>(mended) : std::span<const Rect>();
    if (next > upTo || !mending.empty()) {
        const DrawTarget into{picture.get(), target.size};
        frame.device.Aim(into);
        for (const Rect& part : mending) {
            frame.device.Clip(part);
            frame.drawBeneath(into, at, false);
        }
        if (next > upTo) {
            frame.device.Clip({{0, upTo}, {width, next}});
            frame.drawBeneath(into, at, false);
            upTo = next;
        }
        frame.device.Aim(target);
        isDrawn = upTo >= height;
    }
    if (!shown) {
        frame.device.Draw(shapes, shapes.FirstShown());
        return at + 1;
    }
    const Pixel white{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
    // The picture keeps its top row first.
    const Batcher::Corner corners[] = {{{0, 0}, {0, 1}, white, {}},
                                       {{width, 0}, {1, 1}, white, {}},
                                       {{width, height}, {1, 0}, white, {}},
                                       {{0, height}, {0, 0}, white, {}}};
    layer.Begin(target.size);
    layer.Add(picture.get(), corners, true);
    layer.LayShades(veil, false);
    frame.device.Draw(layer);
    frame.device.Draw(shapes, shapes.HeldBatches());
    return at + 1;
}

void HeldPicture::LetGo() {
    picture = nullptr;
    lastBeneath.clear();
    alikeFrames = 0;
}
