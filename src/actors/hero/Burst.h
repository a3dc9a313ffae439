#pragma once

#include <utility>

/// Whether the dash is a burst, and how many bursts came in a row. The tutorial may switch bursts off.
class HeroBurst {
public:
    bool IsBurst() const { return isBurst; }
    bool IsEnabled() const { return isBurstEnabled; }
    void SetEnabled(bool value) { isBurstEnabled = value; }
    /// Bursts in a row.
    int Combo() const { return burstcombo; }
    /// The lowest player level that bursts, read from the tuning on first use.
    int MinLevel();

    /// Each dash is a burst or not from its start.
    void StartDash(bool asBurst) { isBurst = asBurst; }
    void AddToCombo() { ++burstcombo; }
    /// A plain dash's crash and a hurt end the row.
    void BreakCombo() { burstcombo = 0; }
    /// True when the dash that ends was a burst.
    bool EndDash() { return std::exchange(isBurst, false); }

private:
    bool isBurst = false, isBurstEnabled = true;
    int burstcombo = 0, burstMinLevel = -1;
};
