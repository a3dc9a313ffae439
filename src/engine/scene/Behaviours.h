#pragma once

#include "engine/scene/ActiveList.h"
#include "engine/scene/Behaviour.h"

/// The live behaviours, listed by the hook that they wait for.
class Behaviours : public Service {
public:
    /// Runs `OnStart` until none is due. Each of the other three begins with it.
    void Start();
    void FixedStep() { Visit(Behaviour::Hook::FixedStep, &Behaviour::OnFixedStep); }
    void Frame() { Visit(Behaviour::Hook::Frame, &Behaviour::OnFrame); }
    void LateFrame() { Visit(Behaviour::Hook::LateFrame, &Behaviour::OnLateFrame); }

private:
    friend class Behaviour;

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    void Visit(Behaviour::Hook hook, void (Behaviour::*method)());

    ActiveList<Behaviour> starting;
    ActiveList<Behaviour> hooked[Behaviour::hookCount];
};
