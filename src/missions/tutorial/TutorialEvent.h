#pragma once

#include "engine/scene/Behaviour.h"

/// What the marks of a tutorial level can do as the hero passes them.
class TutorialEvent : public Behaviour {
public:
    static void Describe(Type<TutorialEvent>& type);

    /// Ends the current step.
    void DoEvent();
    /// Makes this the place where the hero starts again.
    void SetCheckpoint();
    /// Shows a text of the text table in the middle of the screen.
    void ShowMsg(const std::string& msg);
};
