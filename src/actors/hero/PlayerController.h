#pragma once

#include <map>
#include <optional>

#include "actors/hero/Bounce.h"
#include "actors/hero/Burst.h"
#include "actors/hero/Coins.h"
#include "actors/hero/Contacts.h"
#include "actors/hero/Dash.h"
#include "actors/hero/Flight.h"
#include "actors/hero/HeroAnswers.h"
#include "actors/hero/Hurt.h"
#include "actors/hero/Knockback.h"
#include "actors/hero/Powerup.h"
#include "actors/hero/Zones.h"
#include "core/configs/CharacterConfig.h"
#include "core/configs/PowerupConfig.h"
#include "core/enums/EDestructReason.h"
#include "core/enums/EHeroAttr.h"
#include "core/enums/ETutorialAction.h"
#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"
#include "run/flow/RunHero.h"

class Animator;
class Armature;
class AudioSource;
class Body;
class BulletController;
class CapsuleCollider;
class CircleCollider;
class CoinTile;
class EnemyController;
class EnergyController;
class ParticleSystem;
class SpringTile;
class SpriteRenderer;
class SpriteTrail;
struct RayHit;
struct TrailPreset;

/// The run's hero; the run knows it as a `RunHero`, and everyone after the run reaches it through `TheHero`. It steps
/// its own transform along x, and leaves only y to its body. It is disabled while it is dead. The state of each topic
/// (the dash, the burst, flight, zones, bumps, knock-back, bounces, hurt, the power-up and coins) is a small class of
/// its own, in the topic's file, which is its only writer; the controller runs the frame, moves the hero, and asks each
/// topic's verbs to keep its count.
class PlayerController : public RunHero {
public:
    enum class EAnimState { Run, Fly, Fall, Dash };
    using Probes = std::vector<Ref<SceneObject>>;
    using AttrMap = std::map<EHeroAttr, int>;

    static void Describe(Type<PlayerController>& type);
    PlayerController();
    ~PlayerController() override;

    const PowerupConfig* powerupConfig = nullptr;
    /// Points on the hero's four edges. Index 1 is the middle one.
    Probes bottoms, tops, lefts, rights;
    Ref<Body> rigid;
    Ref<SpriteRenderer> rd;  ///< Its colour shows on the avatar.
    Ref<Animator> animator;
    Ref<EnergyController> energyController;  ///< The meter stores itself here.

    /// The box around the solid body.
    Rect Bounds() const;
    /// Game time for which it has been alive.
    float PlayTime() const { return playTime; }
    /// Builds the current hero's dressed avatar anew.
    void InitAvatar();

    // Attributes

    /// Turns the attributes into this run's values, when the run starts.
    void InitData() final;
    /// Values and divisors, with upgrades and set bonuses. They are built on first use and last for the run.
    const AttrMap& Attrs();
    const AttrMap& AttrBases();
    int MaxHp() const { return maxHp; }
    int Hp() const { return currhp; }
    /// Percent chances that a broken crate drops a coin, and that the coin is purple.
    int CoinProb() const final { return coinProb; }
    int PurpleCoinProb() const final { return purpleCoinProb; }
    float ComboDuration() const { return comboDuration; }
    float ComboCoinTime() const { return comboCoinTime; }
    /// How many hits in a row keep the combo alive.
    int CanFixCombo() const { return canFixCombo; }
    int ComboBonus() const { return comboBonus; }
    int ScoreBonus() const { return scoreBonus; }
    int MissileScoreRate() const { return missileScoreRate; }
    /// An oil drum's blast radius, when above 0.
    float TNTRange() const { return tntRange; }
    float BurstBonusDistance() const { return burstBonusDistance; }
    const std::vector<int>& ComboBonusThreshold() const { return config->comboBonusThreshold; }
    const std::vector<int>& ComboBonusRate() const { return config->comboBonusRate; }
    const std::vector<int>& ComboScoreThreshold() const { return config->comboScoreThreshold; }
    const std::vector<int>& ComboScoreRate() const { return config->comboScoreRate; }
    bool CanStompBubble() const { return canStompBubble; }
    bool CanStompMissile() const { return canStompMissile; }
    /// Every hero can, with or without the attribute.
    bool CanStompRobot() const { return true; }
    bool CanBoostDash() const { return boostDashCD > 0; }
    int BoostDashCD() const final { return boostDashCD; }

    // Movement

    /// The level's running speed. At 0 the hero neither runs, flies nor dashes.
    float NormalSpeed() const final { return currspeed; }
    void SetNormalSpeed(float value) final { currspeed = value; }
    /// That of the knock-back (negative), the dash or the run.
    float Speed() const;
    /// Power-up, boost and wind together.
    float SpeedModifier() const final {
        return bounce.IsLaunching() ? 0 : speedModifier * dash.BoostModifier() * zones.WindModifier();
    }
    /// What the hero really moves by. Larger modifiers shorten a knock-back.
    float ModifiedSpeed() const;
    float SpeedY() const;
    float BaseGravityScale() const { return config->gravityFactor * baseGravityScale * bounce.GravityScale(); }
    /// The horizontal move of the last frame.
    float LastMove() const final { return lastMove; }
    bool IsGrounded() const { return isGrounded; }
    bool IsFreezing() const { return currspeed == 0; }
    void Freeze();
    void Unfreeze() { speedModifier = bakspeedmod; }
    void RespawnAt(Ref<SceneObject> point) { Object().SetPosition(point->Position()); }
    void OnUpdateSpeedModifier(float value) { speedModifier = value; }

    // Flight

    void FloatStart() final;
    void FloatStop() final;
    bool IsFloating() const final { return flight.IsFloating(); }
    float JetpackSpeed() const;
    float FloatStopSpeed() const { return 0; }
    /// The jetpack's loop. It is null before the first flight, and while the sound is off.
    AudioSource* JetpackSound() const { return flight.Sound(); }

    // Zones: what a stretch of the level imposes until its closing zone

    ETutorialAction CurrAction() const { return zones.CurrAction(); }
    void SetCurrAction(ETutorialAction value) { zones.SetCurrAction(value); }
    /// A locking spring has taken the controls.
    bool IsLocked() const { return zones.IsLocked(); }
    void SetLocked(bool value) { zones.SetLocked(value); }
    float WindModifier() const { return zones.WindModifier(); }
    void OnFlyEnable() { zones.SetCurrAction(ETutorialAction::Any); }
    void OnFlyDisable();
    void OnWindStart();
    void OnWindStop();
    void OnPickupReset();

    // Dash and burst

    /// Asks for a dash, which starts, waits or is dropped. `isburst` forces a burst.
    void Dash(bool isburst = false) final;
    bool CanDash() const final { return CheckDashGate() == DashGate::Open; }
    /// Ends the dash and opens the stop window, in which the hero still crashes through things.
    void DashTimerStop() final;
    /// What a crash counts as now. During a plain dash, asking ends the burst combo.
    EDestructReason GetDestructReason() override;
    bool IsDashing() const final { return dash.IsDashing(); }
    bool IsDashStopping() const final { return dash.IsStopping(); }
    bool IsDashup() const { return dash.IsUpward(); }
    void SetDashup(bool value) final { dash.SetUpward(value); }
    /// Flying or dashing upward.
    bool IsRising() const { return dash.IsUpward() || IsFloating(); }
    bool IsBurst() const final { return bursts.IsBurst(); }
    float DashTimer() const { return dash.Timer(); }
    float DashDistance() const;
    float DashSpeed() const { return config->dash / config->dashDuration; }
    int CurrDashCount() const { return dash.Count(); }
    float DashCDTimer() const final { return dash.CooldownTimer(); }
    float DashCDModifier() const { return dash.CooldownModifier(); }
    void SetDashCDModifier(float value) final { dash.SetCooldownModifier(value); }
    bool IsBurstEnabled() const { return bursts.IsEnabled(); }
    void SetBurstEnabled(bool value) { bursts.SetEnabled(value); }
    int BurstMinLevel() { return bursts.MinLevel(); }
    /// The next dash runs at double speed.
    bool IsBoosted() const { return dash.IsBoosted(); }
    float BoostTimer() const { return dash.BoostTimer(); }
    void SetBoostTimer(float seconds) final { dash.SetBoostTimer(seconds); }
    float BoostModifier() const { return dash.BoostModifier(); }

    // Contacts

    /// Climbs, ducks under or breaks a crate.
    virtual void HitPlatformTile(Collider& hit);
    /// Bumps a bubble. True when the hero now pushes against it.
    virtual bool HitCoinTile(SceneObject& hit);
    void Bump(Ref<CoinTile> coinTile);
    void BumpEnd() { bump.End(); }
    bool IsBumping() const final { return bump.IsBumping(); }

    // Backlash

    /// Throws the hero back, unless it is giant or bursting.
    virtual void Backlash(float distance, float duration, float gravityScale);
    /// Off a bubble, a missile and a robot.
    void Backlash();
    void BacklashBulletBump();
    void BacklashEnemyBump(bool isUp);
    bool IsBacklashing() const { return knockback.IsBacklashing(); }
    float BacklashDistance() const { return knockback.Distance(); }

    // Bounces

    /// Launches the hero along `dir` at `multi` times its bounce speed, after holding it for a moment.
    void Bounce(Vec2 dir, float multi, SpringTile& spring) final;
    void StompMissile(BulletController& bullet, Vec2 hitPos);

    // Hurt and revival

    /// Takes `damage` times `DamageMod` from the energy meter, unless the hero is protected.
    void Hurt(int damage, std::string_view cause) override;
    /// The hero dies. `hurt` says that a hit has already played its effects.
    void RunoutEnergy(bool hurt);
    /// Uses the run's one continue.
    void Save();
    /// Back to life at once, at a checkpoint.
    void DoReviveImmediate(float posX) final;
    bool IsHurting() const final { return hurts.IsHurting(); }
    bool IsDead() const final { return hurts.IsDead(); }
    bool IsInvincibleAfterHurt() const final { return hurts.IsInvincible(); }
    bool IsInvincible() const { return hurts.IsInvincible() || powerup.IsRunning(); }
    int DamageMod() const { return hurts.DamageMod(); }
    void SetDamageMod(int value) { hurts.SetDamageMod(value); }

    // Power-up

    /// Starts or prolongs power-up mode; 0 means the configured duration.
    void GetPowerup(float duration = 0) final;
    /// The golden flash in stopped time. With `checkSpeedUp` the hero then gathers power-up speed.
    void PowerupTween(bool checkSpeedUp) final;
    /// False in the power-up's last second, although the hero is still fast and invincible.
    bool IsPowerup() const final { return powerup.TimeLeft() > powerupConfig->powerupPreStopDuration; }

    // Skills

    virtual void SkillStart();
    /// The cut-in has played.
    void SkillShowOver();
    virtual void SkillStop();
    void Giantize(bool value) final;
    Behaviour& WeaponOf(Weapon weapon) final;
    bool HasSkillShield() const { return hurts.Shields() > 0; }
    bool IsGiant() const { return isGiant; }
    /// Giant mode, as the hazards know it.
    bool IsPowerupEx() const { return isGiant; }

    // Animation

    /// Squashes the avatar to this scale, from which it springs back.
    virtual void TweenAvatar(float x, float y, float time);

    // Coins

    int Coins() const final { return coins.Coins(); }
    void SetCoins(int value) final { coins.SetCoins(value); }
    void AddCoin(int add, SceneObject& source, bool needBroadcast) final;
    /// The pitch of the next coin's sound, which rises while coins follow each other closely.
    float GetPickupPitch();

protected:
    virtual void UpdateAnimator(float speed);
    /// Whether something ahead turns the dash that is starting into a burst.
    virtual bool CheckBurst();
    void OnCollisionEnter(const Collision& collision) override;

private:
    struct Sweep;
    struct Wind;
    enum class DashGate { Open, Wait, Shut };

    static constexpr Vec2 up{0, 1}, down{0, -1}, right{1, 0};
    /// The gap that the hero needs above or below a crate, measured from just outside it.
    static constexpr float standingRoom = 0.9f, skin = 0.01f;

    void OnCreate() override;
    void FindParts();
    void OnStart() override;
    void OnFrame() override;
    void EveryFrame();
    /// A ray that passes through the hero itself.
    RayHit Cast(Vec2 origin, Vec2 direction, float length, LayerMask layers) const;
    /// Whether no crate, pit or ground lies that way, unless its name contains `except`.
    bool IsFree(Vec2 origin, Vec2 direction, float length, std::string_view except = {}) const;
    /// How far the hero reaches for things to crash and to pick up, against its usual reach.
    void StretchProbes(float scale);
    void StretchPickup(float scale);

    // Attributes
    void InitAttr();
    void AddSetBonuses(int characterid);
    /// Sets the field to the attribute over its divisor, if the hero has it.
    template <class Number>
    void ReadAttr(EHeroAttr id, Number& field);

    // Movement
    void CheckGround();
    /// Reacts to what a ground probe found. True when the hero stands on it.
    bool Treads(const RayHit& hit);
    void CheckCeiling();
    void BumpCeiling();
    Vec2 Down() const;
    void UpdateVerticalSpeed();
    void SetVertical(float velocity, float gravityScale);
    void StepForward(float speed);
    void MoveBy(float distance);
    bool IsCrashing() const { return IsDashing() || IsDashStopping() || IsPowerup(); }

    // Flight
    /// What the tutorial's step lets the controls do; nothing outside the tutorial.
    static std::optional<TutorialGate> Tutorial();
    void Fly(bool atFullSpeed);
    bool IsFlyZoneJustUsed() const;
    bool IsDashZoneJustUsed() const;
    bool IsJustUsed(bool isPressed, float held, float sincePress) const;
    void UpdateJetpackFlame();

    // Zones
    void Blow(const Wind& wind);
    /// Ends a lock, a no-fly stretch and wind.
    void LeaveZones();
    /// Call it before a wave throws away the tiles beyond the screen, and with `dropsChunk` the rest of their chunk.
    void LoseZonesAhead(bool dropsChunk);

    // Dash
    DashGate CheckDashGate() const;
    bool CheckIgnoreCD() const;
    bool IsNearCorrector() const;
    void StartDash(bool upward, bool isburst);
    void SpendDash(float seconds);
    /// Climbs what an ending upward dash still owes, or gives back what it overshot, short of a ceiling.
    void SettleClimb(float rise);
    void DashStop();
    void CheckDashCD();

    // Burst
    static bool IsCrashable(const SceneObject& object);
    bool IsBurstTarget(const RayHit& hit, float reach) const;
    void StartBurst();
    void Blast(int combo, bool playSound);

    // Sweep
    /// Crashes what lies in the way of this frame's motion, and gives how far the hero gets.
    float CrashSweep(float step, float speed);
    void Meet(const RayHit& hit, Sweep& sweep);
    EnemyController* RobotToCrash(const RayHit& hit) const;

    // Contacts
    /// Climbs onto a crate or ducks under it. False when it is in the way for good.
    bool Dodge(const Collider& platform);
    bool HasRoomOn(const Collider& obstacle, float rise) const;
    bool HasRoomUnder(const Collider& obstacle, float drop) const;
    void Break(SceneObject& tile);
    bool PushAgainst(CoinTile& bubble);
    void CheckBump();

    // Backlash
    void StepBack(float speed);
    void ClimbBackOnto(const Collider& obstacle);

    // Bounces
    void Land(Collider& ground, Vec2 point);
    void LandPlainly();
    void RaiseDust(Vec2 offset);
    void LandOnBubble(SceneObject& object, Vec2 point);
    void LandOnRobot(const Collider& body, Vec2 point);
    void BounceOffSpring(SceneObject& object);
    void CorrectTo(Vec2 spring, bool isUpward);
    void BeforeBounce();
    void BounceAtOnce();
    /// Holds the hero still for a moment first.
    void LaunchShortly(Vec2 velocity, std::function<void()> then);
    void Launch(Vec2 velocity);
    void CheckBounceTimer();
    bool IsInBounceWindow() const { return bounce.IsInWindow(); }

    // Hurt
    void UseSkillShield();
    void Reel();
    void AfterHurt();
    void HurtFX();
    void HurtCombo();

    // Death
    void Die();
    void Revive();
    void DoRevive();
    void DoReviveEnable();
    void StandUpAt(float x);
    void ComeAlive();

    // Power-up
    void PowerupStart();
    void PowerupTweenEnd(bool checkSpeedUp);
    static void EnableTaps(bool value);
    void TweenSpeedModifier(float to);
    void CheckPowerupTimer();
    void PowerupPreStop();
    void PowerupStop();
    void PowerupFadeOut();

    // Animation
    void MirrorAnimation();
    /// For the animator's states that are not mirrored.
    void PlayAvatar(const std::string& animation);
    void Tilt(float speed);
    void SquashFlat() { TweenAvatar(1.3f, 0.8f, 0.3f); }
    void CheckTweenAvatar();
    void ShowAvatar(bool value);

    // Authored
    Template touchTheGroundFX;
    Ref<ParticleSystem> jetpackPS;
    Ref<Animator> dashShieldAnim;
    Ref<Animator> burst;
    Ref<SceneObject> avatarRoot;
    Ref<SceneObject> dashTrailObject;  ///< Authored as `dashTrail`. The trail itself is found by its name.
    Curve powerupAnimCurve;
    std::vector<TrailPreset> trailPresets, trailPresetsBurst;

    // Found when it is created
    Ref<Armature> skelanimator;
    Ref<SpriteTrail> powerupTrail, dashTrail;
    Ref<CapsuleCollider> playerCol;
    Ref<CircleCollider> pickupCol;
    float pickupColRadius = 0;
    Sprite spriteDefault, spriteDash;
    LayerMask groundLayers, ceilingLayers, sweepLayers, bubbleLayers;
    float playTime = 0;

    // Attributes
    std::optional<AttrMap> attrs;
    AttrMap attrBases;
    int maxHp = 1, currhp = 0;
    int coinProb = 0, purpleCoinProb = 0;
    float comboDuration = 0, comboCoinTime = 0;
    int canFixCombo = 0, comboBonus = 0, scoreBonus = 0, missileScoreRate = 1;
    float burstRadius = 2, burstBonusDistance = 0, tntRange = 0;
    bool canStompBubble = false, canStompRobot = false, canStompMissile = false;
    std::vector<int> comboBonusThreshold, comboBonusRate;  ///< Empty: the configuration's lists are the ones in use.
    int boostDashCD = 0;

    // Movement and ground: the controller's own
    float currspeed = 0, speedModifier = 1, bakspeedmod = 0, lastMove = 0;
    float baseGravityScale = 1;
    bool isGrounded = true, isCeilinged = false;

    // Skills
    bool isGiant = false;

    // Each topic's state, which only its own class writes
    HeroDash dash;
    HeroBurst bursts;
    HeroFlight flight;
    HeroZones zones;
    HeroBump bump;
    HeroKnockback knockback;
    HeroBounce bounce;
    HeroHurt hurts;
    HeroPowerup powerup;
    HeroCoins coins;

    // Animation
    EAnimState currAnim = EAnimState::Run;
    std::string currAnimName;  ///< What the avatar was last told to play.
    Tween playerTween;
};

/// The run's hero, empty outside the run scene.
Ref<PlayerController> CurrentHero();
/// The same, which throws when there is none.
PlayerController& TheHero();
