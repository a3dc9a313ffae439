/*
 * Cross-checks the content tables and configurations, so that a row naming a hero, costume,
 * upgrade, mission or sprite leads to something that exists. The tests loop over whole tables and
 * use SCOPED_TRACE to put the current row into each failure message. EXPECT lets a loop go on and
 * report further rows, while ASSERT stands before code that would follow a null pointer or index a
 * list of the wrong size. Several checks go through the same rules that the game calls, so table
 * and code have to agree on how ids are built.
 */
#include "core/configs/CharacterConfig.h"
#include "core/configs/PowerupConfig.h"
#include "core/enums/EHeroAttr.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "core/rules/Tuning.h"
#include "core/tables/Res.h"
#include "support/GameTest.h"

using namespace MyDebug;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// Both halves are needed: the size finds a language that is missing, and the second part finds one
// that is present but blank.
const auto inEveryLanguage = AllOf(SizeIs(LanguageIndex::count), Each(Not(IsEmpty())));

struct ContentTables : GameTest {
    // Counts each mark on its own over all the languages of one text. If two of three translations
    // contain `##`, the count is 2, neither none nor all, and the result is false. A text without
    // marks passes.
    static bool HasMarksInAllOrNone(const Translations& texts) {
        return std::ranges::all_of(std::array{"%%", "##"}, [&](const char* mark) {
            const auto count = std::ranges::count_if(texts, [mark](const auto& text) { return Contains(text, mark); });
            return count == 0 || count == std::ssize(texts);
        });
    }

    void CheckSlot(const ResCharacter& hero, int index) const {
        const int attr = hero.attrs[index].attr;
        SCOPED_TRACE(fmt::format("attribute {}", attr));
        // The lookup returns one index for an attribute. If the same attribute stood in slots 0
        // and 2, it could match only one of them, and the other slot would fail here.
        EXPECT_EQ(AttrID2Index(hero.id, attr), index) << "it fills two slots";
        EXPECT_GT(Hardcode(fmt::format("attrbase{}", attr)), 0);
        const ResUpgradeHero* first = res.resUpgradeHeroData->Get(GetUpgradeHeroID(hero.id, attr, 0));
        // In a helper, ASSERT returns from the helper alone, so the calling test goes on with the
        // next slot.
        ASSERT_TRUE(first);
        EXPECT_THAT((std::array{first->names, first->desc, first->fmt}), Each(inEveryLanguage));
    }

    // An attribute counts as present if it has a slot of its own, or if the set bonus on the first
    // piece in the hero's costume list grants it. AttrID2Index gives -1 for an attribute without a
    // slot.
    bool HasFromTheStart(const ResCharacter& hero, EHeroAttr attr) const {
        const ResUpgradeHero* bonus =
            res.resUpgradeHeroData->Get(res.resAvatarData->GetList(hero.id).at(0)->setbonusid);
        return AttrID2Index(hero.id, static_cast<int>(attr)) >= 0 || (bonus && bonus->attr == static_cast<int>(attr));
    }

    /// Whether the way that a piece says it is won really gives it.
    bool CanBeWon(const ResAvatar& piece) const {
        if (piece.unlockcond == EUnlockType::Level) {
            // The reward stands on the row of the level that the player leaves. A piece that
            // unlocks at level 5 must therefore be the costume reward of row 4.
            const ResLevel* left = res.resLevelData->Get(piece.unlockparam - 1);
            return left && left->rewardtype == ERewardType::Avatar && left->rewardparam == piece.id;
        }
        // Exactly one entry is wanted, so a piece listed twice fails just like one that is not
        // listed.
        if (piece.unlockcond == EUnlockType::Endless) return std::ranges::count(EndlessRewards(), piece.id) == 1;
        // Chest pieces need no further proof. Any other kind of unlocking is accepted only for a
        // default costume.
        return piece.unlockcond == EUnlockType::Chest || IsDefaultAvatar(piece.id);
    }

    static std::vector<int> EndlessRewards() {
        std::vector<int> ids;
        // A missing row puts its -1 into the list instead of shortening it, so the costume lookup
        // of that id can report it.
        for (int i = 0; i < Hardcode("endlessrewardnum"); ++i)
            ids.push_back(Hardcode(fmt::format("endlessreward{}", i)));
        return ids;
    }

    const Res& res = Res::Instance();
};

TEST_F(ContentTables, EveryTextIsThereInEveryLanguage) {
    for (const ResLanguage& row : res.resLanguageData->datalist) {
        EXPECT_THAT(row.texts, inEveryLanguage) << row.id;
        EXPECT_TRUE(HasMarksInAllOrNone(row.texts)) << row.id;
    }
}

TEST_F(ContentTables, EveryHeroIsComplete) {
    for (const ResCharacter& hero : res.resCharacterData->datalist) {
        SCOPED_TRACE(hero.configname);
        EXPECT_THAT((std::array{hero.names, hero.desc, hero.skillnames, hero.skilldescs}), Each(inEveryLanguage));
        EXPECT_GT(Hardcode("openchestcost" + hero.configname), 0);
        EXPECT_TRUE(HasFromTheStart(hero, EHeroAttr::Life) && HasFromTheStart(hero, EHeroAttr::ComboTime));
        // CheckSlot indexes attrs without a check of its own, so the size must be settled before
        // the loop.
        ASSERT_THAT(hero.attrs, SizeIs(maxAttr));
        int steps = 0;
        for (int index = 0; index < maxAttr; ++index) {
            CheckSlot(hero, index);
            steps += GetAttrMaxLevel(hero.id, index);
        }
        // The list holds all upgrade rows of the hero, while the sum holds the steps that the
        // rules can reach. A slot that stops at 10 steps but has 11 rows makes the list one longer
        // than the sum.
        EXPECT_THAT(res.resUpgradeHeroData->GetList(hero.id), SizeIs(steps)) << "an upgrade row cannot be reached";

        const CharacterConfig* config = GetCharacterConfig(hero.id);
        ASSERT_TRUE(config);
        EXPECT_THAT(config->comboScoreRate, Not(IsEmpty()));
        // There must be one entry per costume set in each list. The costume test holds spriteindex
        // below the same number.
        EXPECT_THAT((std::array{config->headAvatars, config->bodyAvatars, config->packAvatars}),
                    Each(SizeIs(GetAvatarSetNum(hero.id))));
    }
}

TEST_F(ContentTables, EveryCostumeNamesRowsThatExistAndCanBeWon) {
    for (const ResAvatar& piece : res.resAvatarData->datalist) {
        SCOPED_TRACE(piece.id);
        ASSERT_TRUE(res.resCharacterData->Get(piece.character));
        const int set = GetAvatarSet(piece.id);
        const int part = static_cast<int>(piece.part);
        // Taking the id apart and building it again must give the same id, which ties the
        // numbering in the table to the rules.
        EXPECT_EQ(piece.id, GetAvatarID(piece.character, set, part));
        // Parts count from 1 and sets from 0. With three parts to a set, part 2 of set 1 belongs
        // at 1 * 3 + 2 - 1 = 4. Comparing addresses demands this very row, not just an equal one,
        // so the order of the rows matters.
        EXPECT_EQ(res.resAvatarData->GetList(piece.character).at(set * avatarPartNum + part - 1), &piece);
        EXPECT_LT(piece.spriteindex, GetAvatarSetNum(piece.character));
        EXPECT_THAT(piece.names, inEveryLanguage);
        EXPECT_TRUE(res.resUpgradeCostumeData->Get(piece.upgradeid));
        EXPECT_TRUE(CanBeWon(piece));
        for (const ResReplace& replace : piece.replaces) EXPECT_TRUE(res.GetSprite(replace.imagename));

        // Zero means that the piece has no set bonus. The checks below apply to the bonus alone,
        // so a check meant for every piece must go above this line.
        if (piece.setbonusid == 0) continue;
        const ResUpgradeHero* bonus = res.resUpgradeHeroData->Get(piece.setbonusid);
        ASSERT_TRUE(bonus);
        EXPECT_THAT(bonus->desc, inEveryLanguage);
        EXPECT_GT(Hardcode(fmt::format("attrbase{}", bonus->attr)), 0);
    }
    for (const int id : EndlessRewards()) EXPECT_TRUE(res.resAvatarData->Get(id)) << id;
    for (const ResUpgradeCostume& tier : res.resUpgradeCostumeData->datalist) {
        // Besides the size, no step may ask for fewer than 2 fragments, so a single fragment never
        // meets the need of a step.
        EXPECT_THAT(tier.frags, AllOf(SizeIs(maxCostumeLevel), Each(Ge(2)))) << tier.id;
        EXPECT_THAT(tier.costs, SizeIs(maxCostumeLevel)) << tier.id;
    }
}

TEST_F(ContentTables, PlayerLevelsRunOnAndGiveThingsThatExist) {
    for (int level = 1; level <= res.resLevelData->Count(); ++level) {
        SCOPED_TRACE(level);
        // Looking up each number from 1 to the row count finds gaps: if 30 rows skipped number 30
        // and ended at 31, the lookup of 30 would fail.
        const ResLevel* row = res.resLevelData->Get(level);
        ASSERT_TRUE(row);
        EXPECT_GT(row->xp, 0);
        EXPECT_TRUE(row->rewardtype != ERewardType::Character || res.resCharacterData->Get(row->rewardparam));
        if (row->rewardtype != ERewardType::Avatar) continue;
        EXPECT_TRUE(res.resAvatarData->Get(row->rewardparam));
        EXPECT_GE(level, Hardcode("guideminlevel1")) << "the first costume must come from the guide's chest";
    }
}

TEST_F(ContentTables, EveryLevelHasItsMissionsAndEveryMissionItsWords) {
    for (int level = 1; level <= std::ssize(*res.levelConfigs); ++level) {
        for (int slot = 1; slot <= maxStar; ++slot)
            EXPECT_TRUE(res.resMissionData->Get(GetLevelMissionID(level, slot))) << level;
    }
    for (const ResMission& mission : res.resMissionData->datalist) {
        SCOPED_TRACE(mission.id);
        EXPECT_THAT(mission.desc, inEveryLanguage);
        EXPECT_TRUE(HasMarksInAllOrNone(mission.desc));
        // The next line reads the first condition, which an empty list does not have.
        ASSERT_THAT(mission.conds, Not(IsEmpty()));
        EXPECT_EQ(mission.conds.front().comp, EMissionConditionComp::GreaterEqual);
        const int needs = mission.precond;
        // One number may name either a hero or a costume, so a hit in either table is enough. Zero
        // and below mean that nothing is needed.
        EXPECT_TRUE(needs <= 0 || res.resCharacterData->Get(needs) || res.resAvatarData->Get(needs));
    }
}

// Loads each configuration by name and drops the result. The loading itself is the check, since
// googletest turns an exception that escapes into a failure.
template <class Config>
void LoadAll() {
    for (const std::string& name : TheConfigs<Config>().Names()) TheConfigs<Config>().Named(name);
}

TEST_F(ContentTables, EveryConfigurationLoads) {
    LoadAll<CharacterConfig>();
    LoadAll<LevelConfig>();
    LoadAll<EnergyConfig>();
    LoadAll<PowerupConfig>();
    EXPECT_EQ(res.resUpgradeData->Count(), res.resUpgradeEffectData->Count());
    EXPECT_THAT(res.energyConfig->energyRates, Not(IsEmpty()));
    EXPECT_GT(res.endlessConfig->curveEndLoopNum, 0);
    // Chapters index these lists from 0, so if the last level belongs to chapter 4, each list
    // needs 5 entries. This takes the last level to be in the highest chapter.
    EXPECT_THAT((std::array{*res.fragmentMaterials, *res.fragmentFallbackMaterials}),
                Each(SizeIs(res.levelConfigs->back()->chapter + 1)));

    const auto isStory = [](const std::string& name) { return name.starts_with("level"); };
    // Names with another beginning are not story levels and stay out of the count. With level1,
    // level2 and level4 the count is 3, which a list that ended at the gap could not match.
    EXPECT_EQ(std::ranges::count_if(TheConfigs<LevelConfig>().Names(), isStory), std::ssize(*res.levelConfigs))
        << "the numbers have a gap";
}

TEST_F(ContentTables, TuningValuesMakeSense) {
    constexpr int hour = 3600;
    for (const ResHardcode& row : res.resHardcodeData->datalist) {
        // Each line reads as "if the id begins so, then the value must hold", so rows with other
        // ids pass. The gift limit is 86400 seconds, and a value of exactly that fails.
        EXPECT_TRUE(!row.id.starts_with("attrbase") || row.value != 0) << row.id << " is a divisor";
        EXPECT_TRUE(!row.id.starts_with("gifttime") || row.value < 24 * hour) << row.id << " overruns the gift's clock";
    }
    EXPECT_LT(Hardcode("staminacd"), hour) << "it overruns the stamina clock";
}

}  // namespace
