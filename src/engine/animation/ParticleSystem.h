#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/PortableRenderer.h"
#include "engine/animation/particles/ParticleCloud.h"

/// Emits particles by its recipe, in the world or in the interface. Deactivating it clears them.
/// `Play`, `Stop`, `Clear` and `Simulate` also reach the systems below its object.
class ParticleSystem : public PortableRenderer, public Animated, public ParticleRecipe {
public:
    static void Describe(Type<ParticleSystem>& type);
    void Loaded(const Node& fields) const;

    /// Starts to emit, unless it is emitting or is not live.
    void Play();
    /// Emits no more. What is in the air lives on.
    void Stop();
    void Clear();
    /// Moves it on by hand; from then on it no longer moves on by itself.
    void Simulate(float seconds);

    /// Whether it is emitting.
    bool IsPlaying() const { return isEmitting; }
    int ParticleCount() const { return cloud.Count(); }

    bool playOnAwake = true;  ///< Plays whenever it is enabled.
    bool loop = false;
    float duration = 1;       ///< Of the emission, or of one loop of it.
    float delay = 0;          ///< Between `Play` and the emission.
    float prewarm = 0;        ///< Starts as if it had been playing for so long.
    bool worldSpace = false;  ///< The particles stay behind when the object moves.
    bool additive = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;
    void DrawWith(DrawList& list, const Paint& paint) override;

    void Begin();
    void Advance(float seconds);
    void EmitOverTime(float seconds);
    /// Spreads them along the way that the object has come since the last frame.
    void Emit(int count, Vec2 travel = {0, 0});

    ParticleCloud cloud;
    bool isEmitting = false;
    bool isDrivenByHand = false;
    bool isBurstDue = false;
    float time = 0;
    float owed = 0;  ///< The part of a particle that the rates have built up.
    std::optional<Vec2> lastPosition;
};
