/*
 * Owns the services and drives them through each frame in a fixed order. Services are told of each
 * moment in the order they were made, with the behaviours' own hooks run in between. `byKind`
 * finds a service by its class's number, while `services` owns it and keeps the order.
 */
#include "engine/app/Application.h"

#include <stdexcept>
#include <utility>

#include "engine/base/TypeName.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviours.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Routine.h"

namespace {

/// Rounded to whole pixels, so that the screen's edges fall between them.
Rect NearestShape(Vec2 window) {
    Vec2 size = window;
    // A window of 600 by 900 is too narrow: the height becomes 450 and the corner (0, 225).
    if (window.x < window.y * Application::narrowestShape) size.y = std::round(window.x / Application::narrowestShape);
    if (window.x > window.y * Application::widestShape) size.x = std::round(window.y * Application::widestShape);
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

void TellBehaviours(auto hook) {
    for (SceneObject* object : TheWorld().Objects()) object->Send<Behaviour>(hook);
}

}  // namespace

Application::Application(ApplicationOptions options)
    : random(options.seed), options(std::move(options)), previous(std::exchange(current, this)) {
    // `this->` matters, as the parameter of the same name has been moved from. `random` is
    // declared ahead of the member, so it took its seed before the move.
    SetWindowSize(this->options.windowSize);
    // Made now, so that they run ahead of all others and in this order.
    Use<World>();
    Use<Behaviours>();
    Use<FrameClock>();
    Use<Input>();
    Use<Tweens>();
    Use<Routines>();
    Use<DelayedCalls>();
}

Application::~Application() {
    TellBehaviours([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    // Objects go while all services still stand, so their last hooks can use them.
    Use<World>().DestroyEverything();
    Use<World>().Sweep();
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        // Done before `last` ends, so a service's destructor no longer finds itself but still
        // finds the older ones.
        std::ranges::replace(byKind, last.get(), nullptr);
    }
    // Last, so that `App()` still means this application while the services end.
    current = previous;
}

void Application::SetWindowSize(Vec2 size) {
    options.windowSize = size;
    screen = NearestShape(size);
}

void Application::SetScreenSize(Vec2 size) {
    options.windowSize = size;
    screen = {{0, 0}, size};
}

void Application::Frame(float seconds) {
    FrameClock& clock = Use<FrameClock>();
    Behaviours& behaviours = Use<Behaviours>();

    clock.BeginFrame(seconds);
    TellServices(&Service::OnFrameBegin);
    behaviours.Start();
    clock.AdvanceGameTime();
    // Runs no times, once or several times in a frame, as the clock decides.
    while (clock.TakeFixedStep()) {
        behaviours.FixedStep();
        TellServices(&Service::OnFixedStep);
    }
    TellServices(&Service::OnFixedStepsDone);
    behaviours.Frame();
    TellServices(&Service::OnAnimate);
    behaviours.LateFrame();
    TellServices(&Service::OnLateAnimate);

    Use<Scenes>().Advance();
    behaviours.Start();  // Nothing is drawn before it has started.
    Use<World>().Sweep();
    TellServices(&Service::OnLayout);
}

void Application::TellServices(void (Service::*moment)()) {
    // By index, since a service may bring another into being.
    for (std::size_t i = 0; i < services.size(); ++i) (*services[i].*moment)();
}

void Application::SetInBackground(bool value) {
    // Hooks run only on a real change, and already see the new value.
    if (std::exchange(inBackground, value) == value) return;
    TellBehaviours([value](Behaviour& behaviour) { behaviour.OnApplicationPause(value); });
    TellServices(&Service::OnPauseChanged);
}

// Each class takes its number once, so the numbers are shared by all applications and index
// `byKind` densely.
std::size_t Application::NewKind() {
    static std::size_t count = 0;
    return count++;
}

void Application::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("the application has no " + TypeName(type));
}

Service& Application::Adopt(std::size_t kind, std::unique_ptr<Service> service) {
    if (kind >= byKind.size()) byKind.resize(kind + 1);
    byKind[kind] = service.get();
    // The vector may grow, but the service stays where it is, so references to it hold.
    return *services.emplace_back(std::move(service));
}
