#pragma once

#include <string_view>

#include "core/enums/EDestructReason.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

class SceneObject;
class SpringTile;
struct CharacterConfig;

/// What the run asks of its hero and tells it: the level, its tiles, the camera, the controls and the run's flow know
/// the hero by this alone. `PlayerController` is the hero; `GameManager` holds it as one of these.
class RunHero : public Behaviour {
public:
    const CharacterConfig* config = nullptr;

    Vec2 Position() const { return Object().Position(); }

    /// Turns the attributes into this run's values, when the run starts.
    virtual void InitData() = 0;
    /// Percent chances that a broken crate drops a coin, and that the coin is purple.
    virtual int CoinProb() const = 0;
    virtual int PurpleCoinProb() const = 0;

    // Movement

    /// The level's running speed. At 0 the hero neither runs, flies nor dashes.
    virtual float NormalSpeed() const = 0;
    virtual void SetNormalSpeed(float value) = 0;
    /// Power-up, boost and wind together.
    virtual float SpeedModifier() const = 0;
    /// The horizontal move of the last frame.
    virtual float LastMove() const = 0;

    // Flight, dash and burst

    virtual void FloatStart() = 0;
    virtual void FloatStop() = 0;
    virtual bool IsFloating() const = 0;
    /// Asks for a dash, which starts, waits or is dropped. `isburst` forces a burst.
    virtual void Dash(bool isburst = false) = 0;
    virtual bool CanDash() const = 0;
    /// Ends the dash and opens the stop window, in which the hero still crashes through things.
    virtual void DashTimerStop() = 0;
    /// What a crash counts as now. During a plain dash, asking ends the burst combo.
    virtual EDestructReason GetDestructReason() = 0;
    virtual bool IsDashing() const = 0;
    virtual bool IsDashStopping() const = 0;
    virtual void SetDashup(bool value) = 0;
    virtual bool IsBurst() const = 0;
    virtual float DashCDTimer() const = 0;
    virtual void SetDashCDModifier(float value) = 0;
    virtual void SetBoostTimer(float seconds) = 0;
    virtual int BoostDashCD() const = 0;
    virtual bool IsBumping() const = 0;

    /// Launches the hero along `dir` at `multi` times its bounce speed, after holding it for a moment.
    virtual void Bounce(Vec2 dir, float multi, SpringTile& spring) = 0;

    // Hurt and revival

    /// Takes `damage` times its damage modifier from the energy meter, unless the hero is protected.
    virtual void Hurt(int damage, std::string_view cause) = 0;
    /// Back to life at once, at a checkpoint.
    virtual void DoReviveImmediate(float posX) = 0;
    virtual bool IsHurting() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsInvincibleAfterHurt() const = 0;

    // Power-up and skills

    /// Starts or prolongs power-up mode; 0 means the configured duration.
    virtual void GetPowerup(float duration = 0) = 0;
    /// The golden flash in stopped time. With `checkSpeedUp` the hero then gathers power-up speed.
    virtual void PowerupTween(bool checkSpeedUp) = 0;
    /// False in the power-up's last second, although the hero is still fast and invincible.
    virtual bool IsPowerup() const = 0;
    virtual void Giantize(bool value) = 0;
    /// The skills that a bubble's prize arms the hero with.
    enum class Weapon { Fireball, Bomb };
    virtual Behaviour& WeaponOf(Weapon weapon) = 0;

    // Coins

    virtual int Coins() const = 0;
    virtual void SetCoins(int value) = 0;
    virtual void AddCoin(int add, SceneObject& source, bool needBroadcast) = 0;
};
