#pragma once

#include <span>

#include "core/base/Lazy.h"
#include "core/base/Singleton.h"
#include "core/configs/BuildConfig.h"
#include "core/configs/LevelConfig.h"
#include "core/configs/NamedAssets.h"
#include "core/tables/ResData.h"
#include "core/tables/Rows.h"

struct CharacterConfig;
struct Url;

using ResCharacterData = ResData<ResCharacter>;
using ResAvatarData = ResData<ResAvatar>;
using ResUpgradeHeroData = ResData<ResUpgradeHero>;
using ResUpgradeCostumeData = ResData<ResUpgradeCostume>;
using ResUpgradeData = ResData<ResUpgrade>;
using ResLevelData = ResData<ResLevel>;
using ResMissionData = ResData<ResMission>;
using ResLanguageData = ResData<ResLanguage, std::string>;
using ResHardcodeData = ResData<ResHardcode, std::string>;

/// The way to all design data, and to the remote configuration. A table is read on first use and never changes, so
/// pointers to rows and configurations stay good:
///
///     const ResCharacter* hero = Res::Instance().resCharacterData->Get(id);
class Res : public PersistentSingleton<Res> {
public:
    Res();

    /// Null when there is none of that name.
    const CharacterConfig* GetCharacterConfig(std::string_view configName) const;
    /// A sprite by a name of content/configs/sprites.yaml, or else by its own. Empty when there is none.
    Sprite GetSprite(std::string_view altasName) const;
    /// Empty when there is none, which a tween takes as the default ease.
    Curve GetCurve(std::string_view curveName) const;

    /// A whole number that the remote configuration may send, and the values that make sense for it.
    struct RemoteInteger {
        const char* name;
        int least;
        int most;
    };
    /// In the order in which they are taken in.
    static std::span<const RemoteInteger> RemoteIntegers();

    /// Takes in the remote configuration. It stops, with an error in the log, at the first key that is bad: one that
    /// is not a top-level member, or a whole number out of its range.
    void Processjson(std::string_view jsonString);
    /// As the remote configuration sent it; 0 if it did not. Tuning values come from MyDebug::Hardcode.
    int GetIntValue(std::string_view keyName) const;
    /// As the remote configuration sent it; empty if it did not.
    std::string GetStringValue(std::string_view keyName) const;

    const Lazy<ResCharacterData> resCharacterData;
    const Lazy<ResAvatarData> resAvatarData;            ///< Grouped by hero.
    const Lazy<ResUpgradeHeroData> resUpgradeHeroData;  ///< Grouped by hero.
    const Lazy<ResUpgradeCostumeData> resUpgradeCostumeData;
    const Lazy<ResUpgradeData> resUpgradeData;
    const Lazy<ResUpgradeData> resUpgradeEffectData;  ///< The same rows, by effect.
    const Lazy<ResLevelData> resLevelData;
    const Lazy<ResMissionData> resMissionData;  ///< Grouped by category.
    const Lazy<ResLanguageData> resLanguageData;
    const Lazy<ResHardcodeData> resHardcodeData;

    BuildConfig buildConfig;
    const Lazy<std::vector<const LevelConfig*>> levelConfigs;  ///< The story levels, at level number - 1.
    const Lazy<LevelConfig> endlessConfig;
    const Lazy<EnergyConfig> energyConfig;                ///< For levels that have none of their own.
    const Lazy<std::vector<Material>> fragmentMaterials;  ///< Debris, by chapter.
    const Lazy<std::vector<Material>> fragmentFallbackMaterials;

    StringMap<int> intValueDict;  ///< What the remote configuration sent.
    StringMap<std::string> strValueDict;
    std::string currTips;  ///< The loading tip, kept from one scene to the next.

private:
    void OnFirstCreate() override;
    Routine FetchRemoteConfiguration(Url url);

    const Lazy<AtlasConfig> atlasConfig;
    const Lazy<StringMap<Sprite>> atlasDict;
    const Lazy<CurveConfig> curveConfig;
    const Lazy<StringMap<Curve>> curveDict;
};
