#pragma once

#include <string_view>

/// Every tag of the game's objects, each equal to its own name. Content can give only these, and the camera's.
namespace Tag {

/// A crate or a plank.
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view Ground = "Ground";
/// A pit, or a robot's shield.
inline constexpr std::string_view Pit = "Pit";
/// A bubble.
inline constexpr std::string_view CoinTile = "CoinTile";
/// A standing drum, which a touch knocks flying.
inline constexpr std::string_view HitAway = "HitAway";
inline constexpr std::string_view Spring = "Spring";
/// A coin.
inline constexpr std::string_view Pickup = "Pickup";
inline constexpr std::string_view Powerup = "Powerup";
inline constexpr std::string_view Magnet = "Magnet";
/// The hero's body.
inline constexpr std::string_view Player = "Player";
/// A robot.
inline constexpr std::string_view Respawn = "Respawn";
/// A missile or fireball.
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view Laser = "Laser";
/// A flying drum or a bomb.
inline constexpr std::string_view Explosive = "Explosive";

inline constexpr std::string_view all[] = {Platform, Ground, Pit,    CoinTile, HitAway, Spring, Pickup,
                                           Powerup,  Magnet, Player, Respawn,  Bullet,  Laser,  Explosive};

}  // namespace Tag
