#pragma once

#include "engine/scene/Behaviour.h"

class SaveStore;

/// Tells the player what became of the save, once each: that it was damaged and began afresh, that a value of it
/// was, or that progress is not being saved. These wait for the first scene with room for toasts. A save that cannot
/// be opened holds the game in the start-up scene, with the reason on screen.
class SaveNotices : public Behaviour {
    void OnCreate() override;
    void OnFrame() override;

    void HoldAtStart();
    static SaveStore& Store();

    bool canTell = false;
    bool hasToldMovedAside = false;
    bool hasToldWriteFault = false;
    std::size_t setAsideTold = 0;
};
