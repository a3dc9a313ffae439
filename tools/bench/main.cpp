// Prints what the game costs, one `name value unit` line for each figure.
//
//     bench [MEASUREMENT...]      the medians of several processes
//     bench --once MEASUREMENT    in this process, as a profiler wants it

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "bench/Measurements.h"
#include "bench/Repeats.h"

namespace {

struct Measurement {
    std::string_view name;
    void (*run)();
    int repeats;
};

constexpr Measurement measurements[] = {{"window", MeasureWindow, 5}, {"run", MeasureRun, 3},
                                        {"cut-in", MeasureCutIn, 3},  {"first-session", MeasureFirstSession, 3},
                                        {"loads", MeasureLoads, 3},   {"endless", MeasureEndless, 1},
                                        {"crowd", MeasureCrowd, 3}};

const Measurement& Named(std::string_view name) {
    const auto found = std::ranges::find(measurements, name, &Measurement::name);
    if (found != std::end(measurements)) return *found;
    throw std::invalid_argument(
        fmt::format("no measurement '{}': give window, run, first-session, loads, endless or crowd", name));
}

void Run(std::vector<std::string_view> words) {
    if (words.size() == 2 && words[0] == "--once") return Named(words[1]).run();
    if (words.empty())
        for (const Measurement& each : measurements) words.push_back(each.name);
    for (const std::string_view name : words) ReportMedians(name, Named(name).repeats);
}

}  // namespace

int main(int count, char** arguments) {
    // Software drawing on the calling thread is the slowest case, and the one that every machine can repeat.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    setenv("LP_NUM_THREADS", "0", true);
    try {
        Run({arguments + 1, arguments + count});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
