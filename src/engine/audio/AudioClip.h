#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Reader.h"

/// Names a baked sound or music track. It holds no samples, so copy it freely. A default one is "no clip".
class AudioClip {
public:
    /// The sound or track of that name, if one was baked.
    static std::optional<AudioClip> Find(const std::string& name);
    /// The names of all baked sounds and tracks, sorted.
    static std::vector<std::string> AllNames();

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }
    /// In seconds, at pitch 1.
    double Length() const { return length; }

private:
    std::string name;
    std::string path;
    double length = 0;
};

DECLARE_READER(AudioClip);  ///< By name. Null is no clip.
