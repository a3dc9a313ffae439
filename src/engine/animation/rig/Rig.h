#pragma once

#include <string>
#include <vector>

#include "engine/animation/Keys.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"

/// Where a bone lies in its parent: in units with y up, and in degrees anticlockwise.
struct BonePose {
    Vec2 at{0, 0};
    float angle = 0;
    Vec2 scale{1, 1};
};

/// A skeleton with its pictures and animations, as a file of content/rigs describes it. Armatures share it.
struct Rig {
    static constexpr int none = -1;

    struct Bone {
        std::string name;
        int parent = none;
        BonePose rest;
    };

    /// A place on a bone that shows one of its displays.
    struct Slot {
        std::string name;
        int bone = 0;
        std::vector<Sprite> displays;
        int display = 0;
    };

    /// Offsets on a bone's rest pose. Any of them may be empty.
    struct BoneMotion {
        Keys<Vec2> at;
        Keys<float> angle;
        Keys<Vec2> scale;
    };

    struct Animation {
        float length = 1;
        bool loop = false;
        std::vector<BoneMotion> bones;    ///< One for each bone.
        std::vector<Keys<int>> displays;  ///< One for each slot.
    };

    std::string name;
    std::vector<Bone> bones;  ///< Parents first.
    std::vector<Slot> slots;  ///< Back to front.
    StringMap<Animation> animations;
    /// Further pictures for the slots, by the name of their set and their own.
    StringMap<StringMap<Sprite>> armatures;
};

/// By its file's name, without folder or ending. It lasts as long as the application.
DECLARE_READER(const Rig*);
