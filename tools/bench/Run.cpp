#include "bench/Measurements.h"
#include "bench/Testbed.h"
#include "core/rules/Constants.h"
#include "engine/scene/Scenes.h"
#include "run/flow/GameManager.h"

namespace {

/// Every robot off the line, on conveyors.
constexpr int busyLevelIndex = 34;

void GoThroughHome(Testbed& bed) {
    bed.Play({"wait-for scene == home", "wait 2", "tap StartButton", "wait 1"});
    GameManager::Instance().levelIndex = busyLevelIndex;
    GameManager::Instance().Load(MyDebug::NormalSceneIndex).AllowActivation();
    bed.Play({"tap UIStart/TapArea"});
}

}  // namespace

void MeasureRun() {
    Testbed bed;
    const int usually = std::exchange(bed.framesPerPainting, 1);
    bed.Play({"launch"});
    bed.Frame();  // The title fades in from black, so only this one draws anything.
    Report("first_frame", Milliseconds(), "ms");
    bed.framesPerPainting = usually;

    GoThroughHome(bed);
    bed.TakeCosts();
    bed.Play({"autopilot until hero.dead == 1 or sent.StageClear > 0"});
    FrameCosts run = bed.TakeCosts();
    Report("frame_logic_median", run.logic.Median(), "ms");
    Report("frame_logic_p99", run.logic.Percentile(0.99), "ms");
    Report("frame_logic_worst", run.logic.Most(), "ms");
    Report("draw_calls", run.drawCalls.Most(), "calls");
    Report("frame_draw_one_thread", run.drawing.Median(), "ms");
    Report("frame_draw_worst", run.drawing.Most(), "ms");
    Report("frame_submit_median", run.submitting.Median(), "ms");
    Report("frame_submit_worst", run.submitting.Most(), "ms");

    bed.Play({"wait-for UIEnd"});
    while (!bed.Holds("UIEndRetry")) bed.Play({"wait 0.5", "mash center 1"});
    bed.Play({"wait 2"});
    Report("ending_logic_worst", bed.TakeCosts().logic.Most(), "ms");
    Report("peak_memory", PeakResidentMiB(), "MiB");
}
