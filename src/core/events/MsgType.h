#pragma once

#include <string>

#include "core/enums/EDestructReason.h"
#include "core/enums/MissionEnums.h"
#include "engine/base/Math.h"
#include "engine/bus/Message.h"

class GroupController;
class SceneObject;
class TileController;

/// Every message of the game's bus, with its arguments in brackets. Content can send those that have none.
namespace MsgType {

/// The coin count changed.
inline constexpr Message<> CoinChanged{"CoinChanged"};
/// The queue of reward cards is finished.
inline constexpr Message<> RewardOver{"RewardOver"};
/// The hero screen was left.
inline constexpr Message<> HeroUIBack{"HeroUIBack"};
/// The hero was hurt. (damage; cause)
inline constexpr Message<int, std::string> PlayerHurt{"PlayerHurt"};
/// The energy ran out.
inline constexpr Message<> RunoutEnergy{"RunoutEnergy"};
/// A touch button is held, every frame. (the button; seconds held, real time)
inline constexpr Message<SceneObject&, float> Touching{"Touching"};
/// A touch button was released. (the button; seconds held)
inline constexpr Message<SceneObject&, float> TouchRelease{"TouchRelease"};
/// The camera's per-frame move in a live run. (camera local position; this frame's step)
inline constexpr Message<Vec3, float> CameraMove{"CameraMove"};
/// The hero starts a dash.
inline constexpr Message<> DashStart{"DashStart"};
/// The hero starts flying.
inline constexpr Message<> FlyStart{"FlyStart"};
/// A power-up starts.
inline constexpr Message<> PowerupGet{"PowerupGet"};
/// Nothing sends or hears this.
inline constexpr Message<> PowerupEnd{"PowerupEnd"};
/// A power-up is completely over.
inline constexpr Message<> PowerupLateEnd{"PowerupLateEnd"};
/// The skill is used.
inline constexpr Message<> SkillStart{"SkillStart"};
/// The skill cut-in is over.
inline constexpr Message<> SkillStartUse{"SkillStartUse"};
/// The skill's time is over.
inline constexpr Message<> SkillStop{"SkillStop"};
/// The skill power is full.
inline constexpr Message<> PowerFull{"PowerFull"};
/// Nothing sends or hears this: tile events go by direct call.
inline constexpr Message<> TileEvent{"TileEvent"};
/// Shoot the oldest queued missile warning.
inline constexpr Message<> ShootEvent{"ShootEvent"};
/// A tile was spawned. (the tile)
inline constexpr Message<TileController&> TileSpawned{"TileSpawned"};
/// A coin or pickup was collected. (the tile)
inline constexpr Message<TileController&> Pickup{"Pickup"};
/// A tile or robot was destroyed. (the tile, or null for a robot that is only part of one; the reason)
inline constexpr Message<TileController*, EDestructReason> Crash{"Crash"};
/// The score changed. (current score)
inline constexpr Message<int> Score{"Score"};
/// Every tile of a group was cleared. (the group)
inline constexpr Message<GroupController&> Perfect{"Perfect"};
/// A group was left incomplete.
inline constexpr Message<> PerfectFailed{"PerfectFailed"};
/// Nothing sends or hears this.
inline constexpr Message<> Clear{"Clear"};
/// Take the shareable screenshot.
inline constexpr Message<> Screenshot{"Screenshot"};
/// An oil drum or missile exploded. (the exploding object; radius)
inline constexpr Message<SceneObject&, float> Explode{"Explode"};
/// A mission was completed. (mission id)
inline constexpr Message<int> MissionComplete{"MissionComplete"};
/// The level's end is reached.
inline constexpr Message<> LevelComplete{"LevelComplete"};
/// Set the energy drain factor back to 1.
inline constexpr Message<> ResetDecreaseMod{"ResetDecreaseMod"};
/// Heard by the level, without effect.
inline constexpr Message<> SetDecreaseMod{"SetDecreaseMod"};
/// The stage-clear mark is reached.
inline constexpr Message<> StageClear{"StageClear"};
/// Nothing sends or hears this.
inline constexpr Message<> StageStart{"StageStart"};
/// Allow every tutorial action, flying included.
inline constexpr Message<> FlyEnable{"FlyEnable"};
/// Allow only dashing and stop a flight in progress.
inline constexpr Message<> FlyDisable{"FlyDisable"};
/// Restore the hero's pickup radius and release its pickup lock.
inline constexpr Message<> PickupReset{"PickupReset"};
/// Wind begins.
inline constexpr Message<> WindStart{"WindStart"};
/// Wind ends.
inline constexpr Message<> WindStop{"WindStop"};
/// The hero hit a bubble. (the bubble; the hero was dashing)
inline constexpr Message<SceneObject&, bool> HitBubble{"HitBubble"};
/// A bubble released everything at once. (number of items released)
inline constexpr Message<int> BubbleBumpAll{"BubbleBumpAll"};
/// A platform tile was destroyed by an explosion.
inline constexpr Message<> TileExploded{"TileExploded"};
/// A destructible tile was destroyed. (the tile; the reason)
inline constexpr Message<SceneObject&, EDestructReason> DestructTile{"DestructTile"};
/// A missile was destroyed. (a curve missile; the reason)
inline constexpr Message<bool, EDestructReason> CrashMissile{"CrashMissile"};
/// A missile was destroyed by another one. (a curve missile)
inline constexpr Message<bool> ChainCrashMissile{"ChainCrashMissile"};
/// The hero crossed a pit. (the pit; the reason)
inline constexpr Message<SceneObject&, EDestructReason> CrossPit{"CrossPit"};
/// A new second of the run began. (whole seconds of the run)
inline constexpr Message<int> TimerTick{"TimerTick"};
/// A missile passed or hit. (a curve missile; it left the screen without hitting)
inline constexpr Message<bool, bool> DodgeMissile{"DodgeMissile"};
/// A laser was destroyed. (the reason)
inline constexpr Message<EDestructReason> CrashLaser{"CrashLaser"};
/// The hero landed on a bubble.
inline constexpr Message<> LandOnBubble{"LandOnBubble"};
/// The hero landed on a robot.
inline constexpr Message<> LandOnRobot{"LandOnRobot"};
/// A robot was destroyed. (the reason)
inline constexpr Message<EDestructReason> CrashRobot{"CrashRobot"};
/// The hero collected coins. (the source; coins)
inline constexpr Message<SceneObject&, int> GetCoin{"GetCoin"};
/// The combo grew. (combo; added)
inline constexpr Message<int, int> AddCombo{"AddCombo"};
/// The combo ended.
inline constexpr Message<> ResetCombo{"ResetCombo"};
/// The tutorial was finished.
inline constexpr Message<> FinishTutorial{"FinishTutorial"};
/// The hero entered a power-up.
inline constexpr Message<> EnterPowerup{"EnterPowerup"};
/// A burst dash happened. (burst combo)
inline constexpr Message<int> BurstDash{"BurstDash"};
/// A mission timer ran out. (the condition; time)
inline constexpr Message<EMissionConditionType, int> MissionTimer{"MissionTimer"};
/// A mission's mask flag was set. (mission id; type of its first condition)
inline constexpr Message<int, EMissionConditionType> MissionUnmask{"MissionUnmask"};
/// A costume was upgraded.
inline constexpr Message<> UpgradeCostume{"UpgradeCostume"};
/// A hero attribute was upgraded.
inline constexpr Message<> UpgradeAbility{"UpgradeAbility"};
/// The daily missions changed.
inline constexpr Message<> UpdateDaily{"UpdateDaily"};
/// A daily mission was completed.
inline constexpr Message<> CompleteDaily{"CompleteDaily"};
/// A chest was opened.
inline constexpr Message<> OpenChest{"OpenChest"};
/// A purchase was requested on iOS. (product id)
inline constexpr Message<std::string> Purchase{"Purchase"};
/// A purchase was granted.
inline constexpr Message<> Purchased{"Purchased"};
/// Restoring purchases was requested.
inline constexpr Message<> RestorePurchases{"RestorePurchases"};

}  // namespace MsgType
