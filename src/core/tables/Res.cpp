/*
 * Connects each design table and configuration to the code that loads it. ListedTable, KeyedTable
 * and Fragments do no reading themselves: they return loaders, which the Lazy members run on first
 * use. The loaders gather rows from all files of a table and pass them to ResData, which indexes
 * them. Sprite and curve lookups go through dictionaries built from their own configurations.
 */
#include "core/tables/Res.h"

#include "core/base/JoinedFiles.h"
#include "core/base/Lookup.h"
#include "core/configs/CharacterConfig.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteLibrary.h"
#include "platform/Platform.h"

AUTHORABLE(Res);

namespace {

/// Hands each file of a table to `read`, and then lets go of them, since the rows read from them are all that is kept.
template <class Each>
void ReadTable(const char* path, Each read) {
    Content& content = TheContent();
    const std::vector<std::string> files = JoinedPaths(path);
    for (const std::string& file : files) read(content.File(file));
    for (const std::string& file : files) content.Forget(file);
}

/// A table that is written as a list of rows.
template <class Row>
auto ListedTable(const char* path, int Row::*key = &Row::id, int (*secondKey)(const Row&) = nullptr) {
    // The loader outlives this call, so it captures by value. The path is kept as a bare pointer
    // and must stay valid until the load, as a string literal does.
    return [=] {
        std::vector<Row> rows;
        ReadTable(path, [&](const Node& file) {
            for (const Node& row : file.Items()) rows.push_back(Read<Row>(row));
        });
        // ResData keeps pointers to the rows, so it is built only once the list has stopped
        // growing.
        return ResData<Row>(std::move(rows), key, secondKey);
    };
}

/// A table that is written as `id: value`.
template <class Row, class Value>
auto KeyedTable(const char* path, Value Row::*value) {
    return [=] {
        std::vector<Row> rows;
        ReadTable(path, [&](const Node& file) {
            // The entry's key initialises the row's first member, which therefore has to be the id
            // that the index uses. The value is then read straight into the chosen member of the
            // row just added.
            for (const Node& entry : file.Entries()) ReadInto(entry, rows.emplace_back(Row{entry.Key()}).*value);
        });
        return ResData<Row, std::string>(std::move(rows), &Row::id);
    };
}

template <class Row>
int HeroOf(const Row& row) {
    return row.character;
}

// A second key has the same type as the first, so the enumeration becomes an int here; GetList
// casts its argument in the same way.
int CategoryOf(const ResMission& row) {
    return static_cast<int>(row.category);
}

BuildConfig ReadBuildConfig() {
    BuildConfig build = Read<BuildConfig>(TheContent().File("configs/build.yaml"));
    // The platform's settings win over the file, but only where they are set.
    const Settings& settings = Platform::Current().settings;
    build.platform = settings.store.value_or(build.platform);
    build.isPay = settings.isPay.value_or(build.isPay);
    return build;
}

std::vector<const LevelConfig*> ReadStoryLevels() {
    std::vector<const LevelConfig*> levels;
    // Numbering starts at 1 and ends at the first gap: with level1, level2 and level4 present, the
    // list holds two levels. This keeps level n at index n - 1.
    while (const LevelConfig* next = TheConfigs<LevelConfig>().Find(fmt::format("level{}", levels.size() + 1))) {
        levels.push_back(next);
    }
    return levels;
}

auto Fragments(const char* list) {
    return [list] { return Read<std::vector<Material>>(TheContent().File("configs/fragments.yaml")[list]); };
}

}  // namespace

// The build configuration is not lazy, so the content and the platform must be ready before Res is
// constructed. The two dictionaries capture this and load their configuration through it when
// first used.
Res::Res()
    : resCharacterData(ListedTable<ResCharacter>("tables/heroes")),
      resAvatarData(ListedTable("tables/costumes", &ResAvatar::id, HeroOf<ResAvatar>)),
      resUpgradeHeroData(ListedTable("tables/upgrades", &ResUpgradeHero::id, HeroOf<ResUpgradeHero>)),
      resUpgradeCostumeData(ListedTable<ResUpgradeCostume>("tables/costume-tiers")),
      resUpgradeData(ListedTable<ResUpgrade>("tables/general-upgrades")),
      resUpgradeEffectData(ListedTable("tables/general-upgrades", &ResUpgrade::effect)),
      resLevelData(ListedTable<ResLevel>("tables/player-levels")),
      resMissionData(ListedTable("tables/missions", &ResMission::id, CategoryOf)),
      resLanguageData(KeyedTable("tables/texts", &ResLanguage::texts)),
      resHardcodeData(KeyedTable("tables/tuning", &ResHardcode::value)),
      buildConfig(ReadBuildConfig()),
      levelConfigs(ReadStoryLevels),
      endlessConfig([] { return TheConfigs<LevelConfig>().Named("endless"); }),
      energyConfig([] { return TheConfigs<EnergyConfig>().Named("default"); }),
      fragmentMaterials(Fragments("fragmentMaterials")),
      fragmentFallbackMaterials(Fragments("fragmentFallbackMaterials")),
      atlasConfig([] { return Read<AtlasConfig>(TheContent().File("configs/sprites.yaml")); }),
      atlasDict([this] { return atlasConfig->ByName(); }),
      curveConfig([] { return Read<CurveConfig>(TheContent().File("configs/curves.yaml")); }),
      curveDict([this] { return curveConfig->ByName(); }) {}

const CharacterConfig* Res::GetCharacterConfig(std::string_view configName) const {
    return TheConfigs<CharacterConfig>().Find(configName);
}

Sprite Res::GetSprite(std::string_view altasName) const {
    // The configured names are tried first, so one of them hides a library sprite of the same
    // name.
    const Sprite* renamed = Lookup(*atlasDict, altasName);
    return renamed ? *renamed : TheSprites().Find(altasName);
}

Curve Res::GetCurve(std::string_view curveName) const {
    const Curve* curve = Lookup(*curveDict, curveName);
    return curve ? *curve : Curve();
}
