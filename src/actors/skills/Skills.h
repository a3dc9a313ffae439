#pragma once

#include "engine/scene/Behaviour.h"

class PlayerController;

/// While the skill runs, turns all that is on screen to coins each time that the hero has nearly crossed it.
class SkillMidas : public Behaviour {
    void OnStart() override;
    void OnFrame() override;

    void ResetMark();

    Ref<PlayerController> player;
    float start = 0;           ///< The hero's x at the last wave.
    float screenDistance = 0;  ///< From there to the next.
    bool isSkillRunning = false;
};

/// While the skill runs, draws coins to the hero.
class SkillMagnet : public Behaviour {
public:
    static void Describe(Type<SkillMagnet>& type);

private:
    void OnStart() override;

    Ref<SceneObject> magnet;  ///< Has a trigger, and the tag "Magnet".
    Ref<PlayerController> player;
};

/// Shows a bubble for as long as the skill's shield can take another hit.
class SkillShieldView : public Behaviour {
public:
    static void Describe(Type<SkillShieldView>& type);

private:
    void OnLateFrame() override;

    Ref<SceneObject> bubble;
};
