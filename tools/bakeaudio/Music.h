#pragma once

#include <filesystem>

/// Performs an ABC score with the sound font's instruments and writes it as a levelled, seamless Ogg Vorbis loop.
/// The score gives its tempo as `Q:1/4=N` and its length in quarter notes as `%%loop N`.
void BakeMusic(const std::filesystem::path& track, const std::filesystem::path& score,
               const std::filesystem::path& soundFont);
