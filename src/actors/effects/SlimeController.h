#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"

class AudioSource;
class Body;

/// A blob that bounces towards the hero. It hurts once, unless a dash splashes it.
class SlimeController : public Behaviour {
public:
    static void Describe(Type<SlimeController>& type);

    /// Knocks it away, harmless from then on. Only the first call counts.
    void Bump(float speedX, float speedY);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void MeetHero(const Collider& part);
    void BounceOff(const SceneObject& ground);

    float speedmin = 4, speedmax = 6;
    float speedminy = 10, speedmaxy = 15;
    float speedMultiplier = 3;  ///< Not read.
    Ref<Body> rb;
    Ref<AudioSource> audioSource;  ///< Its splat on each bounce.
    Template fragmentsPrefab;
    bool isDone = false;
    bool isBumped = false;
};
