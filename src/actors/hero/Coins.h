#pragma once

/// The coins of this run, and the run of pickups that raises each coin's pitch.
class HeroCoins {
public:
    int Coins() const { return coins; }
    void SetCoins(int value) { coins = value; }
    void Add(int add) { coins += add; }
    /// The pitch of a coin's sound: a pickup within `comboDuration` of the last one is `step` higher.
    float NextPitch(float step, float comboDuration);
    void Step(float seconds);

private:
    int coins = 0, currPickupCombo = 0;
    float pickupComboTimer = 0;
};
