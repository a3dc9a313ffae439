/*
 * Leaves copies of a figure along its path and draws them until they wear out. `Animate` ages the
 * ghosts, lets `LeaveGhosts` add those that have come due, and drops the worn ones. Spacing is
 * measured on `travelled`, a running distance that grows only while the trail plays, and `Wear`
 * turns age and distance into the one number that picks colour and size.
 */
#include "engine/animation/SpriteTrail.h"

#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteRenderer.h"

AUTHORABLE(SpriteTrail);

void TrailPreset::Describe(Type<TrailPreset>& type) {
    type.Field("count", &TrailPreset::count)
        .Field("spacing", &TrailPreset::spacing)
        .Field("life", &TrailPreset::life)
        .Field("colors", &TrailPreset::colors)
        .Field("sizes", &TrailPreset::sizes)
        .Field("flat", &TrailPreset::flat)
        .Field("edge", &TrailPreset::edge);
}

void TrailPreset::Loaded(const Node& fields) const {
    // `LeaveGhosts` steps by the spacing and would never finish at 0, and `Wear` divides by the
    // life and the length.
    if (count <= 0 || spacing <= 0 || life <= 0) fields.Fail("a trail's count, spacing and life must be above 0");
}

void SpriteTrail::Describe(Type<SpriteTrail>& type) {
    type.Base<Renderer>()
        .Field("trailName", &SpriteTrail::trailName)
        .Field("source", &SpriteTrail::source)
        .Field("omit", &SpriteTrail::omit)
        .Field("preset", &SpriteTrail::preset)
        .Field("playOnAwake", &SpriteTrail::playOnAwake)
        .Field("hideOnDisable", &SpriteTrail::hideOnDisable)
        .Operation("Play", &SpriteTrail::Play)
        .Operation("Stop", &SpriteTrail::Stop);
}

void SpriteTrail::Play() {
    if (std::exchange(isPlaying, true)) return;
    // Way covered while the trail was stopped must not count as travel. The next ghost is due at
    // once, at the starting point.
    lastPosition = Object().Position();
    nextGhostAt = travelled;
}

void SpriteTrail::Stop() {
    isPlaying = false;
    if (hideOnDisable) ghosts.clear();
}

void SpriteTrail::Draw(DrawList& list) {
    for (const Ghost& ghost : ghosts) DrawGhost(list, ghost);
}

void SpriteTrail::OnEnable() {
    Renderer::OnEnable();
    TheAnimations().effects.Add(*this);
    if (playOnAwake) Play();
}

void SpriteTrail::OnDisable() {
    Renderer::OnDisable();
    TheAnimations().effects.Remove(*this);
    isPlaying = false;
    ghosts.clear();
}

void SpriteTrail::Animate(float seconds) {
    // Ageing comes before new ghosts are added, so those start at 0. The front is the oldest and
    // the farthest behind, so it wears out first and checking the front is enough.
    for (Ghost& ghost : ghosts) ghost.age += seconds;
    if (isPlaying) LeaveGhosts();
    while (!ghosts.empty() && Wear(ghosts.front()) >= 1) ghosts.pop_front();
}

std::vector<Armature::Piece> SpriteTrail::Figure() const {
    const SceneObject& object = source ? *source : Object();
    if (const Armature* armature = object.GetInChildren<Armature>()) return armature->Pieces(omit);
    const SpriteRenderer* renderer = object.Get<SpriteRenderer>();
    if (!renderer) return {};
    return {{renderer->sprite, object.ToWorld()}};
}

void SpriteTrail::LeaveGhosts() {
    const Vec2 position = Object().Position();
    const Vec2 move = position - std::exchange(lastPosition, position);
    travelled += glm::length(move);
    // Skips ghosts that would be worn out already. With the default length of 1.1 * 4 = 4.4, a
    // jump of 100 fills in just its last 4.4 units.
    nextGhostAt = std::max(nextGhostAt, travelled - preset.Length());
    // Each is set back to where it was due, so that they are evenly spaced at any frame rate.
    for (; nextGhostAt <= travelled; nextGhostAt += preset.spacing) {
        // The factor is 0 or negative: a ghost due at 2.2 when 2.5 has been travelled goes 0.3
        // back against the move.
        const Vec2 back = Normalized(move) * (nextGhostAt - travelled);
        Ghost& ghost = ghosts.emplace_back(Ghost{Figure(), position + back, nextGhostAt});
        // Makes the pieces relative to the centre, so that `DrawGhost` can shrink the figure about
        // that point.
        for (Armature::Piece& piece : ghost.pieces) piece.toWorld.origin -= position;
    }
}

float SpriteTrail::Wear(const Ghost& ghost) const {
    // Whichever is further along decides. By default, an age of 0.07 gives 0.2 and a distance of
    // 2.2 gives 0.5, so the wear is 0.5.
    return std::max(ghost.age / preset.life, (travelled - ghost.leftAt) / preset.Length());
}

void SpriteTrail::DrawGhost(DrawList& list, const Ghost& ghost) const {
    const float wear = Wear(ghost);
    const Color tint = color * preset.colors.At(wear);
    const auto draw = [&](Vec2 shift, const Paint& paint) {
        const Affine place = Affine::From(ghost.centre + shift, 0, Vec2(preset.sizes.At(wear)));
        for (const Armature::Piece& piece : ghost.pieces) DrawSprite(list, piece.sprite, place * piece.toWorld, paint);
    };
    // The edge goes below the ghost, so white shows only around it. The shift is not scaled, so
    // the line keeps its width as the ghost shrinks.
    if (preset.edge > 0) {
        // The four copies lie on top of each other, so each must fade much faster than the ghost.
        const Paint white = Paint::Silhouette(Color::white.WithAlpha(std::pow(tint.a, 4.0f) / 2));
        for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) draw(Direction(angle) * preset.edge, white);
    }
    draw({0, 0}, preset.flat ? Paint::Silhouette(tint) : Paint{tint});
}
