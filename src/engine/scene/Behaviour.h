#pragma once

#include "engine/base/Log.h"
#include "engine/bus/Message.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

class Collider;
class Routine;
struct Collision;

/// A component that holds game logic. Beside these hooks it has those of `Component`.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour = true; }

    /// Once, before the first frame in which it is live.
    virtual void OnStart() {}

    /// Taken from its pool, placed and enabled. Also on a behaviour that is disabled.
    virtual void OnSpawned() {}
    /// About to be deactivated and go back to its pool.
    virtual void OnDespawned() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// The application goes to the background, or comes back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Hears a message until `Unlisten`, a scene load, or the object's destruction or return to its pool.
    /// The handler is a lambda or a member function, and takes the message's arguments or none.
    template <class... Args, class Handler>
    void Listen(const Message<Args...>& message, Handler handler) {
        message.Listen(*this, Bound(handler));
    }
    template <class... Args>
    void Unlisten(const Message<Args...>& message) {
        App().Use<Bus>().Remove(*this, message.name);
    }
    void UnlistenAll() { App().Use<Bus>().Remove(*this); }

    Sequence NewSequence() { return Sequence(*this); }

    /// A delayed call of a lambda or member function, in game time unless it is made `Unscaled`. It comes even if
    /// the object has been deactivated.
    template <class Callback>
    Tween After(float seconds, Callback callback) {
        return DelayedCall(*this, seconds, Bound(callback));
    }
    /// A delayed call of one of the object's declared operations.
    void Invoke(std::string_view operation, float seconds);
    /// Cancels the object's delayed calls: all of them, or those that `Invoke` made under one name.
    void CancelInvoke(std::string_view operation = {});

    /// Runs a routine ("engine/time/Routine.h") up to its first wait. It ends when the object is deactivated.
    void StartRoutine(Routine routine);
    void StopRoutines();

private:
    friend class Behaviours;

    // A behaviour that does not override one of these three is visited for it only once.
    virtual void OnFixedStep() { Skip(Hook::FixedStep); }
    virtual void OnFrame() { Skip(Hook::Frame); }
    virtual void OnLateFrame() { Skip(Hook::LateFrame); }

    enum class Hook { FixedStep, Frame, LateFrame };
    static constexpr int hookCount = 3;

    void Skip(Hook hook);
    void SetRunning(bool value) final;

    template <class Self, class Result, class... Args>
    auto Bound(Result (Self::*method)(Args...)) {
        return [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); };
    }
    auto Bound(auto callable) { return callable; }

    bool started = false;
    bool skips[hookCount] = {};
};
