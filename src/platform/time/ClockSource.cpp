/*
 * One source asks the system for its clocks; the other works them out from a boot date and an
 * uptime, both kept in seconds. The virtual date is the sum of the two, so passing time moves the
 * date and the uptime alike.
 */
#include "platform/time/ClockSource.h"

#include <cmath>
#include <ctime>
#include <fstream>

namespace {

constexpr std::int64_t millisecondsPerSecond = 1000;
constexpr std::int64_t secondsPerHour = 3600;

std::int64_t ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * millisecondsPerSecond + time.tv_nsec / 1'000'000;
}

}  // namespace

std::int64_t SystemClockSource::Date() const {
    return ReadClock(CLOCK_REALTIME);
}

std::int64_t SystemClockSource::Uptime() const {
    // CLOCK_MONOTONIC would stand still while the device sleeps.
    return ReadClock(CLOCK_BOOTTIME);
}

std::string SystemClockSource::BootId() const {
    std::string id;
    // If the file cannot be read the id stays empty, which Clock never takes for the same boot.
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

std::int64_t SystemClockSource::LocalOffset(std::int64_t date) const {
    const std::time_t seconds = date / millisecondsPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff * millisecondsPerSecond;
}

void VirtualClockSource::Reboot() {
    // The uptime moves into the boot date, so the date runs on unbroken: 100 and 20 become 120 and
    // 0.
    bootDate += uptime;
    uptime = 0;
    ++boots;
}

std::int64_t VirtualClockSource::Date() const {
    // The two parts are rounded separately, so Date() less Uptime() gives the same boot date
    // however far the uptime has run.
    return std::llround(bootDate * millisecondsPerSecond) + Uptime();
}

std::int64_t VirtualClockSource::Uptime() const {
    return std::llround(uptime * millisecondsPerSecond);
}

std::int64_t VirtualClockSource::LocalOffset(std::int64_t /*date*/) const {
    return timeZone * secondsPerHour * millisecondsPerSecond;
}
