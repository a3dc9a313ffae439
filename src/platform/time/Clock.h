#pragma once

#include <string>

#include "platform/time/PackedDate.h"

class ClockSource;
class SaveStore;

/// The clock that resists changes of the device's date. While the device stays up it follows the uptime, also
/// from one launch to the next. After a reboot it has to trust the date. It never runs backwards, and it does not
/// follow a leap of decades: from either it carries on from its last reading. Its reading rides along with the
/// store's writes.
class Clock {
public:
    /// Carries on from the reading that `store` remembers. Both must outlive the clock.
    Clock(const ClockSource& source, SaveStore& store);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    /// Cheap enough for every frame.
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
    /// Hands the reading to the store's next write, unless the store holds it already.
    void Remember();

    const ClockSource& source;
    SaveStore& store;
    std::string bootId;
    PackedDate bootDate;
    PackedDate shown;  ///< The latest reading; 0 before the first.
};
