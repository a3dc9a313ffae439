#pragma once

#include "engine/scene/Behaviour.h"

class PlayerController;

/// While the skill runs, turns all that is on screen to coins each time that the hero has nearly crossed it.
class SkillMidas : public Behaviour {
public:
    static void Describe(Type<SkillMidas>& type) { type.Base<Behaviour>(); }

private:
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
};
