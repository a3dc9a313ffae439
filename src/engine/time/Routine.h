#pragma once

#include <coroutine>
#include <list>
#include <utility>

#include "engine/app/Service.h"
#include "engine/scene/Owner.h"

/// What a routine can `co_await`. They hold only plain values, which g++ 12 needs of an awaited temporary.
struct Wait {
    float seconds = 0;
    bool unscaled = false;

    static Wait NextFrame() { return {}; }
    static Wait Seconds(float seconds) { return {seconds, false}; }
    static Wait RealSeconds(float seconds) { return {seconds, true}; }
};

/// A function that can wait, started by `Behaviour::StartRoutine`. Make it a member function and give it its
/// arguments by value: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait value) {
            wait = value;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Routines;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Resumes the waiting routines, once a frame.
class Routines : public Service {
public:
    void Start(const Component& starter, Routine routine);
    void Stop(const Component& starter);

private:
    struct Running {
        Routine routine;
        const Component* starter;
        Owner owner;
        std::uint32_t deactivations;
        int resumedInFrame = 0;

        bool IsOver() const;
        void Resume();
    };

    void OnAnimate() override;

    std::list<Running> running;
};
