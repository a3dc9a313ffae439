#include "bench/Measurements.h"
#include "bench/Testbed.h"
#include "core/rules/Constants.h"
#include "engine/scene/Scenes.h"
#include "run/flow/GameManager.h"

namespace {

constexpr int tour[] = {MyDebug::HomeSceneIndex, MyDebug::NormalSceneIndex, MyDebug::NormalSceneIndex,
                        MyDebug::BeforeComicSceneIndex, MyDebug::ComicSceneIndex};
constexpr int toursPerStretch = 4, stretchCount = 5;
constexpr int levelsPerChapter = 10;

/// Twenty loads, which visit every chapter. Each is timed from the request until the new scene's atlases and glyphs
/// are on the device. Filling its pixels is what any frame costs, and comes in the last frame of the visit.
Samples LoadStretch(Testbed& bed) {
    Samples loads;
    for (int chapter = 0; chapter < toursPerStretch; ++chapter)
        for (const int scene : tour) {
            GameManager::Instance().levelIndex = chapter * levelsPerChapter;
            loads.Measure([&] {
                GameManager::Instance().Load(scene).AllowActivation();
                bed.Frame();
            });
            for (int frame = 1; frame < bed.framesPerPainting; ++frame) bed.Frame();
        }
    return loads;
}

}  // namespace

void MeasureLoads() {
    Testbed bed;
    bed.framesPerPainting = 12;
    // The start-up loader has nearly run its course by then.
    bed.Play({"launch", "wait 0.5", "expect scene == first"});
    Report("scene_load", LoadStretch(bed).Most(), "ms");

    // By now all has been read once, so whatever grows from here on is a leak.
    const auto measure = [&bed](std::string_view when) {
        Report(fmt::format("loads_{}_slowest", when), LoadStretch(bed).Most(), "ms");
        Report(fmt::format("loads_{}_memory", when), ResidentMiB(), "MiB");
    };
    measure("early");
    for (int stretch = 1; stretch < stretchCount; ++stretch) LoadStretch(bed);
    measure("late");
}
