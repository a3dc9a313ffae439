#pragma once

#include <span>
#include <string>

// Each of these writes PNG files into a folder.

/// The chunks whose names begin with any of the prefixes; all of them without one.
void DrawChunks(const std::string& folder, std::span<const std::string> prefixes);
/// One pass through a level's curve, with a draw from each bucket that it names.
void DrawLevel(const std::string& folder, int levelIndex);
/// Each hero in each costume set and pose.
void DrawHeroes(const std::string& folder);
/// Each background, scrolled until every layer has passed its seam.
void DrawBackgrounds(const std::string& folder);
