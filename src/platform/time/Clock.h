#pragma once

#include <string>

#include "platform/time/PackedDate.h"

class ClockSource;
class SaveStore;

/// The clock that resists changes of the device's date. While the device stays up it follows the uptime, also
/// from one launch to the next. After a reboot it has to trust the date, but it never runs backwards.
class Clock {
public:
    /// Carries on from the reading that `store` remembers. Both must outlive the clock.
    Clock(const ClockSource& source, SaveStore& store);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    PackedDate Now();
    /// The start of tomorrow in local time.
    PackedDate NextMidnight();
    /// In local time, from 1.
    int DayOfMonth();
    /// A date in local time, as "2026-06-01 12:00:00".
    std::string Format(PackedDate date) const;

    /// The device's own date in whole Unix seconds. This one does follow the user's changes.
    std::int64_t UnixSeconds() const;

private:
    const ClockSource& source;
    SaveStore& store;
    std::string bootId;
    PackedDate bootDate;
};
