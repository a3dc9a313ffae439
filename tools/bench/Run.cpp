#include "bench/Measurements.h"
#include "bench/Testbed.h"
#include "core/rules/Constants.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/window/MainLoop.h"
#include "run/flow/GameManager.h"
#include "support/TemporaryFolder.h"

namespace {

/// Every robot off the line, on conveyors.
constexpr int busyLevelIndex = 34;
constexpr int homePainting = 6;
constexpr int displayRate = 60;

void GoThroughHome(Testbed& bed) {
    bed.Play({"wait-for scene == home", "wait 1"});
    bed.TakeCosts();
    const int usually = std::exchange(bed.framesPerPainting, homePainting);
    bed.Play({"wait 2"});
    Report("home_frame", bed.TakeCosts().drawing.Median(), "ms");
    // A frame costs the same at any rate: this says how many a window would show of it.
    Report("home_idle_rate", FrameRateFor(displayRate), "fps");
    Report("home_pixels_filled", TheGraphics().PixelsFilled() / 1e6, "Mpx");
    bed.framesPerPainting = usually;
    bed.Play({"tap StartButton", "wait 1"});
}

/// From the request to load the level until three seconds into the run, with every frame painted.
FrameCosts StartRun(Testbed& bed) {
    const int usually = std::exchange(bed.framesPerPainting, 1);
    bed.TakeCosts();
    GameManager::Instance().levelIndex = busyLevelIndex;
    GameManager::Instance().Load(MyDebug::NormalSceneIndex).AllowActivation();
    bed.Play({"tap UIStart/TapArea", "remember began time",
              "autopilot until time > began + 3 or hero.dead == 1 or sent.StageClear > 0"});
    bed.framesPerPainting = usually;
    return bed.TakeCosts();
}

/// From the last moment of play through the end screens, with every frame painted.
FrameCosts EndRun(Testbed& bed) {
    bed.framesPerPainting = 1;
    bed.Play({"wait-for UIEnd"});
    while (!bed.Holds("UIEndRetry")) bed.Play({"wait 0.5", "mash center 1"});
    bed.Play({"wait 2"});
    return bed.TakeCosts();
}

}  // namespace

void MeasureRun() {
    Testbed bed;
    bed.Play({"launch"});
    GoThroughHome(bed);
    FrameCosts start = StartRun(bed);
    bed.Play({"autopilot until hero.dead == 1 or sent.StageClear > 0"});
    FrameCosts run = bed.TakeCosts();
    Report("frame_logic_median", run.logic.Median(), "ms");
    Report("frame_logic_p99", run.logic.Percentile(0.99), "ms");
    Report("frame_logic_worst", run.logic.Most(), "ms");
    Report("draw_calls_median", run.drawCalls.Median(), "calls");
    Report("draw_calls_max", run.drawCalls.Most(), "calls");
    Report("frame_draw_one_thread", run.drawing.Median(), "ms");
    Report("frame_draw_worst", run.drawing.Most(), "ms");
    Report("frame_submit_median", run.submitting.Median(), "ms");
    Report("frame_submit_worst", run.submitting.Most(), "ms");
    Report("frame_median", run.whole.Median(), "ms");

    FrameCosts end = EndRun(bed);
    const double ending = std::max(start.Worst(), end.Worst());
    Report("ending_logic_worst", ending, "ms");
    Report("frame_worst", std::max(ending, run.Worst()), "ms");
    Report("peak_memory", PeakResidentMiB(), "MiB");
}

void MeasureCutIn() {
    Testbed bed;
    bed.Play({"launch"});
    GoThroughHome(bed);
    StartRun(bed);
    Samples pixels;
    bed.afterFrame = [&] { pixels.Add(TheGraphics().PixelsFilled() / 1e6); };
    bed.framesPerPainting = 1;
    bed.Play({"remember began time", "autopilot until time > began + 1"});
    Report("run_frame_draw", bed.TakeCosts().drawing.Median(), "ms");
    Report("run_pixels_filled", std::exchange(pixels, {}).Median(), "Mpx");
    bed.Play({"cut-in", "wait-for not SuperFX within 2"});
    FrameCosts cutIn = bed.TakeCosts();
    Report("cut_in_frame_draw", cutIn.drawing.Median(), "ms");
    Report("cut_in_frame_draw_worst", cutIn.drawing.Most(), "ms");
    Report("cut_in_pixels_filled", pixels.Median(), "Mpx");
}

void MeasureFirstSession() {
    // The shaders of a first launch are compiled in front of the player.
    const TemporaryFolder shaderCache;
    setenv("MESA_SHADER_CACHE_DIR", shaderCache.Path().c_str(), true);
    Testbed bed(true);
    bed.framesPerPainting = 1;
    bed.Play({"launch", "wait-for scene == comic"});
    // From the comic's first frame: the start-up loader's belong to the launch.
    bed.TakeCosts();
    for (int panel = 1; panel <= 4; ++panel) bed.Play({fmt::format("wait-for I18_comic{}", panel), "tap Page"});
    bed.PlayFile("tests/play/common/lessons.play", {{"fly", "left"}, {"dash", "right"}, {"clumsy", "0"}});
    FrameCosts session = bed.TakeCosts();
    Report("first_session_worst", session.Worst(), "ms");
    Report("first_session_median", session.whole.Median(), "ms");
}
