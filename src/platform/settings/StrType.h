/*
 * Names the ids that a settings file may set. Each constant holds only a name, and its text is
 * found at run time, when Value searches the `ids` of the current settings for that name. The
 * array `all` gathers the constants for CheckIds in Settings.cpp, which checks the names in a
 * settings file against it. A new id therefore needs both a constant and an entry in `all`.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// An identifier that an outside service's account supplies. The settings file gives it, under `ids`.
struct AccountId {
    /// Empty unless it is set.
    std::string Value() const;

    // The key under `ids`, matched exactly. It is a view that owns nothing, so it must point to
    // text that outlives it, as the string literals below do.
    std::string_view name;
};

/// The identifiers of the advertisement service per store build and placement, of analytics, and of the store.
namespace StrType {

// The quoted name is what ties a constant to the settings file: AdIOSAppID.Value() gives the text
// under "AdIOSAppID". Changing the quoted name means changing the settings files that use it.
inline constexpr AccountId AdIOSAppID{"AdIOSAppID"};
inline constexpr AccountId AdIOSSceneDouble{"AdIOSSceneDouble"};
inline constexpr AccountId AdIOSSceneSave{"AdIOSSceneSave"};
inline constexpr AccountId AdIOSSceneDoubleGift{"AdIOSSceneDoubleGift"};
inline constexpr AccountId AdIOSSceneHeroTrial{"AdIOSSceneHeroTrial"};
inline constexpr AccountId AdIOSSceneItem{"AdIOSSceneItem"};
inline constexpr AccountId AdIOSSceneAds{"AdIOSSceneAds"};
inline constexpr AccountId AdIOSSceneStamina{"AdIOSSceneStamina"};
inline constexpr AccountId AdIOSSceneReplace{"AdIOSSceneReplace"};

// This group and the next repeat the nine names above, with GP and CN in place of IOS.
inline constexpr AccountId AdGPAppID{"AdGPAppID"};
inline constexpr AccountId AdGPSceneDouble{"AdGPSceneDouble"};
inline constexpr AccountId AdGPSceneSave{"AdGPSceneSave"};
inline constexpr AccountId AdGPSceneDoubleGift{"AdGPSceneDoubleGift"};
inline constexpr AccountId AdGPSceneHeroTrial{"AdGPSceneHeroTrial"};
inline constexpr AccountId AdGPSceneItem{"AdGPSceneItem"};
inline constexpr AccountId AdGPSceneAds{"AdGPSceneAds"};
inline constexpr AccountId AdGPSceneStamina{"AdGPSceneStamina"};
inline constexpr AccountId AdGPSceneReplace{"AdGPSceneReplace"};

inline constexpr AccountId AdCNAppID{"AdCNAppID"};
inline constexpr AccountId AdCNSceneDouble{"AdCNSceneDouble"};
inline constexpr AccountId AdCNSceneSave{"AdCNSceneSave"};
inline constexpr AccountId AdCNSceneDoubleGift{"AdCNSceneDoubleGift"};
inline constexpr AccountId AdCNSceneHeroTrial{"AdCNSceneHeroTrial"};
inline constexpr AccountId AdCNSceneItem{"AdCNSceneItem"};
inline constexpr AccountId AdCNSceneAds{"AdCNSceneAds"};
inline constexpr AccountId AdCNSceneStamina{"AdCNSceneStamina"};
inline constexpr AccountId AdCNSceneReplace{"AdCNSceneReplace"};

inline constexpr AccountId MetricsAppID{"MetricsAppID"};
inline constexpr AccountId MyAppID{"MyAppID"};

// The size follows from the list, now 29 entries. A constant that is left out still compiles and
// can be looked up, but CheckIds then fails a settings file that sets it.
inline constexpr std::array all{AdIOSAppID,
                                AdIOSSceneDouble,
                                AdIOSSceneSave,
                                AdIOSSceneDoubleGift,
                                AdIOSSceneHeroTrial,
                                AdIOSSceneItem,
                                AdIOSSceneAds,
                                AdIOSSceneStamina,
                                AdIOSSceneReplace,
                                AdGPAppID,
                                AdGPSceneDouble,
                                AdGPSceneSave,
                                AdGPSceneDoubleGift,
                                AdGPSceneHeroTrial,
                                AdGPSceneItem,
                                AdGPSceneAds,
                                AdGPSceneStamina,
                                AdGPSceneReplace,
                                AdCNAppID,
                                AdCNSceneDouble,
                                AdCNSceneSave,
                                AdCNSceneDoubleGift,
                                AdCNSceneHeroTrial,
                                AdCNSceneItem,
                                AdCNSceneAds,
                                AdCNSceneStamina,
                                AdCNSceneReplace,
                                MetricsAppID,
                                MyAppID};

}  // namespace StrType
