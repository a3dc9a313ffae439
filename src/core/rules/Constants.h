#pragma once

/// The game's rules and helpers. Each topic has its own header; this one holds the constants.
namespace MyDebug {

inline constexpr int FirstSceneIndex = 0;
inline constexpr int HomeSceneIndex = 1;
inline constexpr int NormalSceneIndex = 2;  ///< The run.
inline constexpr int ComicSceneIndex = 3;
inline constexpr int BeforeComicSceneIndex = 4;

inline constexpr float endSpeed = 1.2f;     ///< The end screens divide their delays by it.
inline constexpr float maxTimeBase = 1.2f;  ///< The endless level gets no faster than this.

inline constexpr int endlessLevelIndex = 9999;
inline constexpr int endlessLevelNumber = endlessLevelIndex + 1;  ///< The key of its saved record.
inline constexpr int maxStar = 3;                                 ///< Stars, and star missions, per level.

inline constexpr int purpleCoinValue = 10;  ///< What a purple coin is worth.

inline constexpr int defaultCharacterID = 1;
inline constexpr int maxAttr = 3;  ///< Attributes per hero.
inline constexpr int maxAttrLevel = 10;
inline constexpr int avatarPartNum = 3;  ///< Pieces per costume set.
inline constexpr int maxCostumeLevel = 3;

inline constexpr int guideCostumeIndex = 0;
inline constexpr int guideAbilityIndex = 1;

}  // namespace MyDebug
