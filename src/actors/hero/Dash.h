#pragma once

/// The hero's dash: its timer and cool-down, the dash that waits for them, the climb of an upward dash, the stop window
/// after it, and the boost that doubles the next one. It only keeps time and counts; the hero moves, and says when.
class HeroDash {
public:
    bool IsDashing() const { return dashTimer > 0; }
    /// The window after a dash in which the hero still crashes through things.
    bool IsStopping() const { return dashStopTimer < currDashStopDuration; }
    /// How long the stop window has been open.
    float SinceStop() const { return dashStopTimer; }
    bool IsUpward() const { return isDashup; }
    /// A dash was asked for while the gate was closed for a while, and starts when it opens.
    bool IsQueued() const { return dashCached; }
    float Timer() const { return dashTimer; }
    float CooldownTimer() const { return dashCDTimer; }
    float CooldownModifier() const { return dashCDModifier; }
    void SetCooldownModifier(float value) { dashCDModifier = value; }
    /// Dashes started in this run.
    int Count() const { return dashCount; }
    bool IsBoosted() const { return isBoosted || boostTimer > 0; }
    float BoostTimer() const { return boostTimer; }
    void SetBoostTimer(float seconds) { boostTimer = seconds; }
    float BoostModifier() const { return boostModifier; }
    /// How much of the first frame an upward dash has still to climb.
    float Unclimbed() const { return unclimbed; }

    void Queue() { dashCached = true; }
    /// A queued dash is dropped by a dash's start, a bounce and `Freeze`.
    void DropQueued() { dashCached = false; }
    /// `isFloating`: the hero flies, and so climbs while it dashes. A boosted dash runs at `boostFactor` times its
    /// speed.
    void Start(float duration, float cooldown, bool upward, bool isFloating, float boostFactor);
    /// A burst is shorter than a dash, and cools down sooner.
    void Shorten(float timeShare, float cooldownShare);
    /// Takes a dashing step. True in the step in which the dash runs out.
    bool Spend(float seconds);
    /// The timer, the climb and the boost end; the stop window is opened apart.
    void Stop();
    void OpenStopWindow(float duration);
    void SetUpward(bool value) { isDashup = value; }
    /// A dash that began no more than `restartTime` ago starts its time anew.
    void Restart(float duration, float restartTime);
    /// The first climbing step of an upward dash, whose body starts a frame late. True when it was that step.
    bool TakeLateClimb(float step);

    /// An upward dash that is over leaves the hero flying, not dashing up.
    void SettleUpward() {
        if (!IsDashing()) isDashup = false;
    }
    /// The stop window's time runs between dashes.
    void StepStopWindow(float seconds) {
        if (!IsDashing()) dashStopTimer += seconds;
    }
    /// True in the frame in which the cool-down runs out.
    bool CoolDown(float seconds);
    /// The cool-down ends with a knock-back or a freeze.
    void EndCooldown() { dashCDTimer = 0; }

    /// A boost pad under the hero boosts the dash while it stands on it and `seconds` after.
    void TreadPad(float seconds);
    void LeavePad() { isBoosted = false; }
    void StepBoost(float seconds);

private:
    float dashTimer = 0, dashCDTimer = 0, dashCDModifier = 1;
    float dashStopTimer = 0, currDashStopDuration = 0;
    bool dashCached = false, isDashup = false;
    /// The climb of an upward dash follows its vertical speed a frame late; this much of its time is still to climb.
    float unclimbed = 0;
    bool climbStartsLate = false;
    int dashCount = 0;
    bool isBoosted = false;
    float boostTimer = 0, boostModifier = 1;
};
