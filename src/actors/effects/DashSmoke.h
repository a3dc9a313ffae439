#pragma once

#include "engine/scene/Behaviour.h"

class Animator;

/// The puff that stays behind where a dash began.
class DashSmoke : public Behaviour {
public:
    static void Describe(Type<DashSmoke>& type);

    /// Tilts and shifts it to suit the dash. Its animation calls this, once the dash is under way.
    void Check();
    /// For its animation, too. The puff fades by itself.
    void Hide() {}

private:
    void OnStart() override;
    void OnDashStart();

    Ref<Animator> anim;
    Vec2 offset{1, 0};
    Vec2 offsetUp{1, 0};
    float angle = 40;  ///< For a hero that climbs as fast as it runs.
};
