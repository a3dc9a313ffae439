#pragma once

/// What hits have done to the hero: the hurt reaction, the invincibility after it, the skill's shields, the combo that
/// a hit spares, and death.
class HeroHurt {
public:
    bool IsHurting() const { return isHurting; }
    bool IsDead() const { return isDead; }
    /// After a hit, a shield's use or a revival.
    bool IsInvincible() const { return invincibleTimer > 0; }
    /// The multiplier of the energy that a hit takes.
    int DamageMod() const { return damageMod; }
    void SetDamageMod(int value) { damageMod = value; }
    /// Hits that the skill's shield still absorbs.
    int Shields() const { return skillShieldCounter; }
    /// The skill's cut-in grants them, and its end takes what is left.
    void SetShields(int count) { skillShieldCounter = count; }

    void UseShield() { --skillShieldCounter; }
    void StartHurting() { isHurting = true; }
    void StopHurting() { isHurting = false; }
    void MakeInvincible(float seconds) { invincibleTimer = seconds; }
    void StepInvincible(float seconds);
    /// A hit spares the combo while fewer than `spares` hits in a row have. True when it spares this one.
    bool SpareCombo(int spares);
    void Die() { isDead = true; }
    void ComeAlive() { isDead = false; }

private:
    bool isHurting = false, isDead = false;
    float invincibleTimer = 0;
    int damageMod = 400, skillShieldCounter = 0, fixComboCounter = 0;
};
