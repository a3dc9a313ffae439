/*
 * Plays the endless level on autopilot and reports logic time, memory and object count after every
 * five minutes of game time, so that growth shows between the stretches. Energy is refilled after
 * each frame to keep the hero going.
 */
#include "actors/energy/EnergyController.h"
#include "bench/Measurements.h"
#include "bench/Testbed.h"
#include "engine/scene/World.h"

namespace {

constexpr int stretchSeconds = 300, stretchCount = 6;

}  // namespace

void MeasureEndless() {
    Testbed bed;
    bed.framesPerDrawing = 30;
    bed.framesPerPainting = 600;
    bed.Play({"run endless"});
    // No pilot would last that long by itself.
    bed.afterFrame = [] { EnergyController::Instance().Add(EnergyController::Instance().total); };

    for (int stretch = 1; stretch <= stretchCount; ++stretch) {
        // The limit counts from the start of the run, not of the stretch: the second goes on to
        // 600 and is reported as endless_10min.
        bed.Play({fmt::format("autopilot until time > {}", stretch * stretchSeconds), "expect hero.dead == 0"});
        FrameCosts costs = bed.TakeCosts();
        const std::string name = fmt::format("endless_{}min", stretch * stretchSeconds / 60);
        Report(name + "_logic_median", costs.logic.Median(), "ms");
        Report(name + "_memory", ResidentMiB(), "MiB");
        Report(name + "_objects", static_cast<double>(TheWorld().Objects().size()), "objects");
    }
}
