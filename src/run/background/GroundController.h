#pragma once

#include "engine/content/EventList.h"
#include "engine/scene/Behaviour.h"

/// One of a pair of pieces that leapfrog each other as the camera passes, so that their layer never runs out.
class GroundController : public Behaviour {
public:
    static void Describe(Type<GroundController>& type);

    float interval = 30;        ///< Its length.
    bool needDuplicate = true;  ///< Its twin is made from the template that has its name.

private:
    void OnLateFrame() override;
    void Leapfrog();

    float speed = 0;               ///< Its own drift to the left.
    bool ignoreTimeScale = false;  ///< Drifts on through slow motion, though not through a pause.
    bool needSwitch = true;
    EventList OnSwitch;
};
