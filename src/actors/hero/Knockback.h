#pragma once

/// The throw back that a hit or a bump gives the hero: how far, over how long, and under what gravity.
class HeroKnockback {
public:
    bool IsBacklashing() const { return backlashTimer > 0; }
    float TimeLeft() const { return backlashTimer; }
    float Distance() const { return currBacklash; }
    /// Negative, since the hero goes back.
    float Speed() const { return -currBacklash / currBacklashDuration; }
    float GravityScale() const { return currBacklashGravityScale; }

    void Start(float distance, float duration, float gravityScale) {
        backlashTimer = currBacklashDuration = duration;
        currBacklash = distance;
        currBacklashGravityScale = gravityScale;
    }
    /// True in the step in which it ends.
    bool Step(float seconds);
    void End() { backlashTimer = 0; }

private:
    float backlashTimer = 0, currBacklash = 0, currBacklashDuration = 0.1f, currBacklashGravityScale = 0;
};
