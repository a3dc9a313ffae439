#include "engine/window/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "engine/window/WindowEvents.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr float backgroundRate = 20;
/// A display that makes us wait must set the pace itself, or the two would drift apart and drop frames.
constexpr float displayLeeway = 1.05f;

Seconds ShortestFrame(const Window& window) {
    if (App().IsInBackground() || window.IsMinimised()) return Seconds(1 / backgroundRate);
    const int display = window.RefreshRate(), target = App().targetFrameRate;
    return Seconds(1 / (target > 0 && target < display ? target : display * displayLeeway));
}

void Show(Window& window) {
    if (window.IsMinimised()) return;
    TheGraphics().DrawScreen();
    window.Present();
}

}  // namespace

void RunMainLoop(Window& window) {
    TheGraphics().UseWindow(window);
    WindowEvents events(window);
    for (auto last = SteadyClock::now(); !App().WantsToQuit();) {
        const auto now = SteadyClock::now();
        events.Pump();
        App().Frame(Seconds(now - last).count());
        Show(window);
        last = now;
        std::this_thread::sleep_for(ShortestFrame(window) - (SteadyClock::now() - now));
    }
}
