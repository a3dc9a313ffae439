#pragma once

#include <cstdint>
#include <string>

/// The raw clocks of a device. All times are milliseconds.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    /// The date as the user has set it, since 1970 UTC.
    virtual std::int64_t Date() const = 0;
    /// The time since the device started, sleep included. The user cannot set it.
    virtual std::int64_t Uptime() const = 0;
    /// A text that changes whenever the device restarts.
    virtual std::string BootId() const = 0;
    /// How far local time is ahead of UTC at a date.
    virtual std::int64_t LocalOffset(std::int64_t date) const = 0;
    /// Told of every frame of the game, for a source that has no time of its own.
    virtual void FramePassed(double /*seconds*/) {}
};

/// The clocks of this computer.
class SystemClockSource : public ClockSource {
public:
    std::int64_t Date() const override;
    std::int64_t Uptime() const override;
    std::string BootId() const override;
    std::int64_t LocalOffset(std::int64_t date) const override;
};

/// The clocks of an imagined device, which move only with the game's frames and when told to.
/// It starts at noon on 1 June 2026, in the UTC time zone.
class VirtualClockSource : public ClockSource {
public:
    /// Lets time pass.
    void Advance(double seconds) { uptime += seconds; }
    /// Sets the date forwards or back, as a user might. No time passes.
    void ShiftDate(double seconds) { bootDate += seconds; }
    /// Makes the boot clock alone leap forwards or back, as a faulty one may. The date stays.
    void LeapBootClock(double seconds) {
        uptime += seconds;
        bootDate -= seconds;
    }
    /// Restarts the device.
    void Reboot();
    void SetTimeZone(int hoursAheadOfUtc) { timeZone = hoursAheadOfUtc; }

    std::int64_t Date() const override;
    std::int64_t Uptime() const override;
    std::string BootId() const override { return "virtual-" + std::to_string(boots); }
    std::int64_t LocalOffset(std::int64_t date) const override;
    void FramePassed(double seconds) override { Advance(seconds); }

private:
    double bootDate = 1'780'315'200;
    double uptime = 0;
    int boots = 1;
    int timeZone = 0;
};
