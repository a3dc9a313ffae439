#pragma once

#include <deque>

#include "engine/animation/Armature.h"
#include "engine/animation/Ramp.h"

/// How a trail looks. The defaults are the dash: three white-edged silhouettes that go from pink to violet.
struct TrailPreset {
    static void Describe(Type<TrailPreset>& type);
    void Loaded(const Node& fields) const;

    /// A ghost is gone when the figure has left it this far behind. The newest is still hidden by the figure.
    float Length() const { return spacing * static_cast<float>(count + 1); }

    int count = 3;         ///< How many ghosts show at a time.
    float spacing = 1.1f;  ///< The way travelled from one to the next.
    float life = 0.35f;    ///< The longest that one lasts.
    Ramp<Color> colors{{{1, 0.56f, 0.66f, 1}, {0.98f, 0.6f, 0.82f, 1}, {0.76f, 0.62f, 1, 0.9f}, {0.66f, 0.6f, 1, 0}}};
    Ramp<float> sizes{{1, 0.7f}};
    bool flat = true;     ///< Silhouettes, in place of tinted copies.
    float edge = 0.035f;  ///< The width of the white line around each.
};

/// Leaves ghosts of a figure behind as it moves. The figure is the armature on or below `source`, or else the sprite
/// on it.
class SpriteTrail : public Renderer, public Animated {
public:
    static void Describe(Type<SpriteTrail>& type);

    void Play();
    /// Leaves no more ghosts. Those that are there fade away, or go at once if it `hideOnDisable`.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    int GhostCount() const { return static_cast<int>(ghosts.size()); }

    void Draw(DrawList& list) override;

    std::string trailName;  ///< Tells the trails of one object apart.
    TrailPreset preset;
    bool playOnAwake = false;
    bool hideOnDisable = false;

private:
    struct Ghost {
        std::vector<Armature::Piece> pieces;  ///< About its centre.
        Vec2 centre;
        float leftAt;  ///< How far the trail had come.
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    std::vector<Armature::Piece> Figure() const;
    void LeaveGhosts();
    /// From 0, when it is left, to 1, when it is gone.
    float Wear(const Ghost& ghost) const;
    void DrawGhost(DrawList& list, const Ghost& ghost) const;

    Ref<SceneObject> source;        ///< Its own object, unless authored.
    std::vector<std::string> omit;  ///< Slots of the armature that would blur its outline.

    std::deque<Ghost> ghosts;
    bool isPlaying = false;
    Vec2 lastPosition{0, 0};
    float travelled = 0;
    float nextGhostAt = 0;
};
