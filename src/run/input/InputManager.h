#pragma once

#include "core/base/Singleton.h"

/// The run's keyboard, and the mouse's right button. They act as fingers on the controls; under --developer there are
/// six test keys too.
class InputManager : public Singleton<InputManager> {
public:
    static void Describe(Type<InputManager>& type);

    virtual void Pause();

private:
    void OnStart() override;
    void OnFrame() override;

    void BindFingers();
};
