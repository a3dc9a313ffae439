#pragma once

// How a level draws its chunks: from which bucket, and whether one with a power-up may come.

#include <span>

#include "run/chunks/ChunkData.h"

/// A step of a difficulty curve: a bucket to draw from or, from 100 up, the number of one chunk.
struct CurveEntry {
    int value = 0;

    bool NamesChunk() const { return value >= 100; }
    int Bucket() const { return NamesChunk() ? value / 100 : value; }
};

/// The chunks whose names share a prefix, sorted by the two digits after it.
class ChunkBuckets {
public:
    ChunkBuckets() = default;
    ChunkBuckets(std::string prefix, int count) : prefix(std::move(prefix)), buckets(std::max(count, 0)) {}

    bool Claims(const ChunkData& chunk) const { return chunk.name.starts_with(prefix); }
    /// Files a chunk that it claims. False when the name gives no bucket that there is.
    bool Add(const ChunkData& chunk);

    int Count() const { return static_cast<int>(buckets.size()); }
    /// Empty when there is no such bucket.
    std::span<const ChunkData* const> operator[](int bucket) const;
    std::string NameOf(CurveEntry entry) const;
    /// The chunk that an entry names, or null.
    const ChunkData* Named(CurveEntry entry) const;
    /// Null when the bucket is empty.
    const ChunkData* AnyOf(int bucket) const;

    /// A chunk that has not come up lately, from a bucket that has given `taken` so far. Null when it is empty.
    const ChunkData* FreshOf(int bucket, int taken) const;
    /// Moves a chunk to the end of its bucket, out of the reach of `FreshOf`.
    void MarkUsed(int bucket, const ChunkData& chunk);
    /// How many chunks at the front of a bucket are in the draw. For a size of 4: 4, 3, 2, 1, 3, 2, 1 and so on.
    static int ChoiceRange(int size, int taken);

private:
    std::string prefix;
    std::vector<std::vector<const ChunkData*>> buckets;
};

/// Lets one in every three chunks with a power-up into the level.
class PowerupGate {
public:
    /// Counts a candidate, and tells whether it passes.
    bool Admit();
    /// Counts a chunk that the curve named. It takes its group's one pass.
    void Force() { powerupSpawnNum = ++powerupCheckNum; }

private:
    static constexpr int powerupOdd = 3;

    int powerupCheckNum = 0;  ///< The candidates so far.
    int powerupSpawnNum = 0;  ///< The one that passes in the current group.
};
