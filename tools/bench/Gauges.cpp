/*
 * Reads time and memory use from Linux. A parent hands its child a start time through an
 * environment variable, which works because processes on one machine share the monotonic clock.
 */
#include "bench/Gauges.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

constexpr const char* startVariable = "BENCH_PROCESS_START";

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

// The kernel gives kB: "VmRSS: 20480 kB" yields 20, as stod skips the leading blanks and stops at
// the unit.
double StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("the memory in use cannot be read");
}

}  // namespace

double Milliseconds() {
    if (std::getenv("BENCH_CPU_TIME")) return ReadClock(CLOCK_THREAD_CPUTIME_ID);
    // Fixed at the first call; without the variable, time counts from there.
    static const double start = std::getenv(startVariable) ? std::atof(std::getenv(startVariable))  //
                                                           : ReadClock(CLOCK_MONOTONIC);
    return ReadClock(CLOCK_MONOTONIC) - start;
}

void MarkProcessStart() {
    setenv(startVariable, std::to_string(ReadClock(CLOCK_MONOTONIC)).c_str(), true);
}

double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

double PeakResidentMiB() {
    return StatusMiB("VmHWM:");
}
