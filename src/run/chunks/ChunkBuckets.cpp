/*
 * Sorts chunks into buckets by name and draws from the front of a bucket, while `MarkUsed` sends
 * used chunks to the back.
 */
#include "run/chunks/ChunkBuckets.h"

#include <fmt/core.h>

#include "engine/app/Application.h"
#include "engine/base/Strings.h"

bool ChunkBuckets::Add(const ChunkData& chunk) {
    const std::string digits = chunk.name.substr(prefix.size(), 2);
    const int bucket = digits.size() == 2 ? ParseNumber<int>(digits).value_or(-1) : -1;
    if (bucket < 0 || bucket >= Count()) return false;
    buckets[bucket].push_back(&chunk);
    return true;
}

std::span<const ChunkData* const> ChunkBuckets::operator[](int bucket) const {
    if (bucket < 0 || bucket >= Count()) return {};
    return buckets[bucket];
}

std::string ChunkBuckets::NameOf(CurveEntry entry) const {
    // Four digits put the bucket first: 305 becomes 0305, in bucket 3.
    return fmt::format("{}{:04}", prefix, entry.value);
}

const ChunkData* ChunkBuckets::Named(CurveEntry entry) const {
    const auto bucket = (*this)[entry.Bucket()];
    const auto found = std::ranges::find(bucket, NameOf(entry), &ChunkData::name);
    return found == bucket.end() ? nullptr : *found;
}

const ChunkData* ChunkBuckets::AnyOf(int bucket) const {
    return FreshOf(bucket, 0);
}

const ChunkData* ChunkBuckets::FreshOf(int bucket, int taken) const {
    const auto chunks = (*this)[bucket];
    if (chunks.empty()) return nullptr;
    return chunks[Chance().Range(0, ChoiceRange(static_cast<int>(chunks.size()), taken))];
}

void ChunkBuckets::MarkUsed(int bucket, const ChunkData& chunk) {
    // The bucket must exist; the index is not checked here.
    std::erase(buckets[bucket], &chunk);
    buckets[bucket].push_back(&chunk);
}

int ChunkBuckets::ChoiceRange(int size, int taken) {
    // A size of 1 must return here, as the remainder below would divide by zero.
    if (size == 1 || taken == 0) return size;
    return size - ((taken - 1) % (size - 1) + 1);
}

bool PowerupGate::Admit() {
    const int groupStart = powerupCheckNum / powerupOdd * powerupOdd;
    // Draws once per group of three: after 3 candidates the pass falls on the 4th, 5th or 6th.
    if (groupStart >= powerupSpawnNum) powerupSpawnNum = groupStart + Chance().Range(1, powerupOdd + 1);
    return ++powerupCheckNum == powerupSpawnNum;
}
