#include "platform/time/Clock.h"

#include <algorithm>
#include <ctime>

#include "platform/save/SaveStore.h"
#include "platform/save/Serialiser.h"
#include "platform/time/ClockSource.h"

namespace {

constexpr std::string_view readingTag = "clock";
constexpr std::int64_t millisecondsPerDay = 86'400'000;
/// Far more than anyone stays away from the game, and far less than a broken boot clock leaps.
constexpr std::int64_t implausibleLeap = 20 * 365 * millisecondsPerDay;

/// What the clock last showed.
struct Reading {
    std::string bootId;
    PackedDate bootDate = 0;
    PackedDate date = 0;
};

std::tm LocalFields(const ClockSource& source, PackedDate date) {
    const std::time_t seconds = date / 1000 + source.LocalOffset(date) / 1000;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

template <>
struct Serialiser<Reading> : RecordSerialiser<Reading, &Reading::bootId, &Reading::bootDate, &Reading::date> {};

Clock::Clock(const ClockSource& source, SaveStore& store) : source(source), store(store), bootId(source.BootId()) {
    const Reading last = FromSaveText<Reading>(store.Load(readingTag).value_or("")).value_or(Reading{});
    const bool isSameBoot = !bootId.empty() && bootId == last.bootId;
    bootDate = isSameBoot ? last.bootDate : source.Date() - source.Uptime();
    shown = last.date;
    Now();
    // A date that the game saves is never later than the reading that goes with it, so the clock can carry on
    // from there in the next launch.
    store.beforeWrite = [this] { Remember(); };
}

Clock::~Clock() {
    store.beforeWrite = nullptr;
    Remember();
}

PackedDate Clock::Now() {
    const PackedDate reading = bootDate + source.Uptime();
    const bool isFirst = shown == 0;
    if (!isFirst && (reading < shown || reading - shown > implausibleLeap)) {
        // No passing time explains this: the date was set back before a reboot, or the boot clock itself jumped.
        // The clock carries on from where it was, so that nothing is granted and nothing waits twice.
        bootDate = shown - source.Uptime();
        return shown;
    }
    return shown = reading;
}

void Clock::Remember() {
    std::string text = ToSaveText(Reading{bootId, bootDate, shown});
    if (store.Load(readingTag) != text) store.SaveWithNext(readingTag, std::move(text));
}

PackedDate Clock::NextMidnight() {
    const PackedDate now = Now();
    const std::int64_t offset = source.LocalOffset(now);
    const std::int64_t localMidnight = ((now + offset) / millisecondsPerDay + 1) * millisecondsPerDay;
    // Summer time may begin or end before then.
    const PackedDate midnight = localMidnight - source.LocalOffset(localMidnight - offset);
    return midnight > now ? midnight : localMidnight - offset;
}

int Clock::DayOfMonth() {
    return LocalFields(source, Now()).tm_mday;
}

std::string Clock::Format(PackedDate date) const {
    const std::tm fields = LocalFields(source, date);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%F %T", &fields)};
}

std::int64_t Clock::UnixSeconds() const {
    return source.Date() / 1000;
}
