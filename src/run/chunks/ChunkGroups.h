#pragma once

#include <span>

#include "engine/base/Rect.h"
#include "run/chunks/ChunkData.h"

class Legend;
class Node;
struct ChunkPicture;

/// The area between each pair of brackets in a picture, from left to right. Errors blame `source`.
std::vector<Rect> GroupAreas(const ChunkPicture& picture, const Node& source);

/// Gives a chunk a perfect group for each area. `members` holds each group's signs; one without is made of coins.
void AddGroups(ChunkData& chunk, std::span<const Rect> areas, std::span<const std::string> members,
               const Legend& legend, const Node& source);
