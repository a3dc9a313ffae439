#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/Veil.h"

/// Gathers shapes into few draw calls without changing the picture. A shape may join an earlier batch of its texture
/// when nothing drawn since then overlaps it, since the order of shapes that share no pixel does not show.
///
/// A batch reads one texture: a software renderer would sample all of a batch's textures for every pixel. What covers
/// much of the screen gets a batch of its own, unblended if it is opaque. Choosing a mipmap is slow there too, so only
/// a batch with something much shrunk in it does that.
class Batcher {
public:
    static constexpr int maxTextures = 3;

    /// A pixel becomes texel * multiply + texel.a * add.
    struct Corner {
        Vec2 position;  ///< In pixels from the bottom left.
        Vec2 uv;
        Pixel multiply;
        Pixel add;       ///< Its alpha counts the batch's textures from 1; 0 stands for plain white.
        float echo = 0;  ///< See `Paint::echo` and `Paint::echoSpan`.
        Vec2 echoSpan{0, 0};

        bool operator==(const Corner&) const = default;
    };

    struct Batch {
        std::array<const Texture*, maxTextures> textures{};
        int textureCount = 0;
        bool blended = true;
        bool mipmapped = false;
        /// By texture: whether something is drawn from it so much shrunk that it needs its mipmaps. The others look
        /// the same without them.
        std::array<bool, maxTextures> shrunk{};
        /// By texture: the mipmap that all of it is drawn from, in a batch that is not `mipmapped`.
        std::array<int, maxTextures> levels{};
        bool plain = true;  ///< All of it shows one texture as it is, which a quicker shader can do.
        /// Each of its shapes has one colour in all its corners, which then need not be interpolated across it.
        bool even = true;
        /// Something in it reads its texture twice (`Paint::echo`), which takes a shader of its own.
        bool echoed = false;
        int firstIndex = 0, indexCount = 0;
        float pixels = 0;  ///< How many it fills.
        /// How many of those belong to shapes without texture, which are read from a texture for nothing once the
        /// batch has one.
        float untextured = 0;

        bool operator==(const Batch&) const = default;
    };

    /// A translucent colour over the whole target, plain or changing evenly, in a batch of its own, with the corners
    /// that came before it.
    struct Shade {
        int batch;
        std::size_t cornersBefore;
        Veil veil;
    };

    void Begin(PixelSize target);
    /// Adds a convex shape. An opaque one that fills the target hides, and so drops, all that came before it.
    /// `holeless` says that its texture is opaque wherever the shape lies, whatever its colours.
    void Add(const Texture* texture, std::span<const Corner> shape, bool opaque, bool holeless = false);
    /// Says that opaque shapes that are still to come fill this convex one, and so hide all that came before them, if
    /// it fills the target, or else what `LeaveOut` leaves out, if it is an upright rectangle. Each of them may be
    /// smaller, such as the tiles of a wall. All that lies beneath a hold that outlasts concealing is kept, hidden.
    void Conceal(std::span<const Corner> shape);
    /// Whether something opaque fills the target, so that nothing under it needs to be cleared.
    bool Covers() const { return covers; }
    /// The rows of the target, each pair the first and the last from the bottom, that opaque upright rectangles fill
    /// from side to side, such as the tiles of a wall, so that nothing under them shows there.
    std::vector<std::pair<int, int>> FilledRows() const;
    /// The opaque rectangles along the axes added since all before was hidden, in pixels: those large enough that
    /// leaving out what they hide is worth the shapes that it takes.
    std::span<const Rect> Hiding() const { return hiding; }
    /// Those of them that lie beneath the last mark of `Hold`.
    std::span<const Rect> HidingBeneath() const { return std::span(hiding).first(heldBatches < 0 ? 0 : heldHiding); }
    /// Leaves out of an opaque rectangle that fills the target, if the first shape is one, the parts that are to be
    /// drawn over by these opaque ones. Nothing may be added after it, nor may what lies beneath a hold be kept.
    void LeaveOut(std::span<const Rect> hidden);
    /// Leaves out of each other shape of one colour what the opaque rectangles of `Hiding` that came after it, and
    /// `later` ones, are to draw over. Nothing may be added after it, nor may what lies beneath a hold be kept, and it
    /// comes before `LeaveOut`.
    void LeaveOutUnder(std::span<const Rect> later);

    /// Marks all added so far as what lies beneath, which may be kept as a still picture: nothing added later joins it.
    /// One that `outlastsConcealing` stays when something that fills the target hides it, so that its picture can be
    /// kept while nothing of it shows.
    void Hold(bool outlastsConcealing = false);
    /// How many batches lie beneath the last mark, or -1 without one. They come first, and so do their corners and
    /// indices.
    int HeldBatches() const { return heldBatches; }
    std::size_t HeldCorners() const { return heldCorners; }
    std::size_t HeldIndices() const;
    /// Whether what lies beneath the hold covers the target by itself.
    bool HeldCovers() const { return heldCovers; }
    /// Whether what came after the hold hides all beneath it, which is then drawn only into its picture.
    bool HidesHeld() const { return hiddenBatches >= 0; }
    /// The first batch that the target shows: those before it lie hidden beneath a hold.
    std::size_t FirstShown() const { return static_cast<std::size_t>(std::max(hiddenBatches, 0)); }

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    /// In the order that they were added.
    const std::vector<Shade>& Shades() const { return shades; }
    /// Lays each shade into the colours of the corners before it, and `over` into all of them, and drops the shades'
    /// batches. A shade that changes across the target stays drawn unless all beneath it shares a colour shape by
    /// shape, and so must what `beneath` stands for. Returns what then lies over the target's own colour beneath the
    /// first shape. Only the shades from the batch `fromBatch` on are laid, and only into the corners from
    /// `fromCorner` on, as over a held picture that keeps those before.
    Veil LayShades(const Veil& over, bool beneath, int fromBatch = 0, std::size_t fromCorner = 0);
    /// Whether each shape among the corners before `end` has one colour in all its corners.
    bool IsEvenBefore(std::size_t end) const;

    /// Whether anything in the batches is drawn from the texture much shrunk, so that it needs its mipmaps.
    bool Shrinks(const Texture& texture) const;

private:
    /// Where a batch's shapes lie on the target.
    struct Extent {
        Rect bounds;
        std::vector<Rect> shapes;
        std::vector<int> placed;  ///< Of `placed`, in order.
    };

    /// Where a shape's corners lie, and how many rectangles of `hiding` came before it and so do not hide it.
    struct Placed {
        std::uint32_t firstCorner, cornerCount;
        std::size_t hidingBefore;
    };

    void ConcealAboveHold();
    /// Drops a plain shade that the translucent shape, which fills the target, comes straight after, and returns the
    /// shape's corners with the shade in their colours; or the corners as they are.
    std::span<const Corner> TakeShade(std::span<const Corner> shape);

    bool Suits(const Batch& batch, const Texture* texture, float pixels, bool opaque, bool shrunk, bool plain,
               int level) const;
    bool Mixes(const Batch& batch, const Texture* texture) const;
    /// Whether the last opaque rectangle that hides what lies under it holds this one.
    bool IsHidden(Rect rectangle) const;
    /// The batch that the shape should join, or none for a new one.
    Batch* Choose(const Texture* texture, Rect bounds, float pixels, bool opaque, bool shrunk, bool plain, int level);
    bool Overlaps(const Extent& extent, Rect bounds) const;
    void Append(Batch& batch, std::span<const Corner> shape, const Texture* texture);

    std::vector<Extent> extents;  ///< One for each batch.
    std::vector<std::uint32_t> added;
    std::vector<Corner> taken;  ///< A shape's corners with a shade taken into them.
    float manyPixels = 0, mixedPixels = 0, targetPixels = 0;
    int targetHeight = 1;
    void Lay(const Veil& veil, std::size_t from, std::size_t to);

    std::vector<Shade> shades;
    std::vector<Rect> opaqueRectangles;  ///< Of the opaque shapes that are upright rectangles.
    bool covers = false;
    bool coveredByRectangle = false;  ///< By the first shape of the first batch.
    std::vector<Rect> hiding;
    bool lastConcealed = false;  ///< Whether the last of `hiding` came from `Conceal`.
    std::vector<Placed> placed;
    int heldBatches = -1;
    std::size_t heldCorners = 0, heldHiding = 0, heldPlaced = 0, heldRectangles = 0;
    bool heldCovers = false;
    bool outlastsConcealing = false;
    int hiddenBatches = -1;
};
