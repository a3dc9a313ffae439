#include "engine/window/MainLoop.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fmt/core.h>

#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Breathing.h"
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
    return Seconds(1 / FrameRateFor(window.RefreshRate()));
}

void Show(Window& window) {
    if (window.IsMinimised()) return;
    TheGraphics().DrawScreen();
    window.Present();
}

/// With FRAME_LOG=FILE, a line for each frame shown: when it was presented by the steady clock, what it cost, the
/// scene it showed, and how many programs it had to build and atlases it read. Hitches that a player feels are found
/// from outside with it, and the start-up is timed.
class FrameLog {
public:
    FrameLog() {
        if (const char* path = std::getenv("FRAME_LOG")) file.open(path);
    }

    void Write(SteadyClock::time_point began) {
        if (!file.is_open()) return;
        using Milliseconds = std::chrono::duration<double, std::milli>;
        const auto now = SteadyClock::now();
        const double presented = Milliseconds(now.time_since_epoch()).count(), cost = Milliseconds(now - began).count();
        const int scene = TheScenes().Current();
        const auto& names = TheScenes().Names();
        const bool named = scene >= 0 && scene < static_cast<int>(names.size());
        const int built = TheGraphics().ProgramsBuiltInPlay(), read = TheGraphics().AtlasesReadWhenDrawn();
        file << fmt::format("{:.3f} {:.3f} {} {} {}\n", presented, cost, named ? names[scene] : "-", built - wasBuilt,
                            read - wasRead)
             << std::flush;
        wasBuilt = built;
        wasRead = read;
    }

private:
    std::ofstream file;
    int wasBuilt = 0, wasRead = 0;
};

}  // namespace

float FrameRateFor(int displayRate) {
    int rate = App().targetFrameRate;
    if (const int resting = Breathing::RestingFrameRate(); resting > 0 && (rate <= 0 || resting < rate)) rate = resting;
    return rate > 0 && rate < displayRate ? static_cast<float>(rate) : displayRate * displayLeeway;
}

void RunMainLoop(Window& window) {
    TheGraphics().UseWindow(window);
    WindowEvents events(window);
    FrameLog log;
    for (auto last = SteadyClock::now(); !App().WantsToQuit();) {
        const auto now = SteadyClock::now();
        events.Pump();
        App().Frame(Seconds(now - last).count());
        Show(window);
        log.Write(now);
        last = now;
        const Seconds rest = ShortestFrame(window) - (SteadyClock::now() - now);
        // A resting screen answers input at once, and not at the end of its long frame.
        if (Breathing::RestingFrameRate() > 0)
            events.Wait(rest.count());
        else
            std::this_thread::sleep_for(rest);
    }
}
