#pragma once

/// Something that exists once in an application. It overrides the moments of a frame that it takes part in; within
/// one moment, services run in the order in which they were made.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// First in a frame: pointer events, and answers from outside.
    virtual void OnFrameBegin() {}
    /// After the behaviours' hook of that name: physics and contacts.
    virtual void OnFixedStep() {}
    /// Between a frame's fixed steps, even if there were none, and the behaviours' `OnFrame`.
    virtual void OnFixedStepsDone() {}
    /// After the behaviours' `OnFrame`: tweens, routines, delayed calls, then animators.
    virtual void OnAnimate() {}
    /// After the behaviours' `OnLateFrame`, when everything has moved.
    virtual void OnLateAnimate() {}
    /// Last in a frame, after any change of scene.
    virtual void OnLayout() {}

    /// Between the end of one scene and the making of the next.
    virtual void OnSceneUnloaded() {}
    /// The application has gone to the background or come back; the behaviours have heard of it.
    virtual void OnPauseChanged() {}
};
