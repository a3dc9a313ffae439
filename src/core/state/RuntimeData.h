#pragma once

#include "core/save/SaveTransaction.h"
#include "core/state/Cached.h"
#include "core/state/RunResult.h"
#include "platform/analytics/Analytics.h"

/// The player's state. A value is read from the save once and is cheap from then on.
///
///     RuntimeData& data = RuntimeData::Instance();
///     data.giftcount += 1;                    // A number is saved as it is assigned.
///     (*data.levelDict)[level].star = 2;      // A collection is changed in place,
///     data.levelDict.Save();                  // and then saved.
class RuntimeData : public PersistentSingleton<RuntimeData> {
    std::vector<Cache*> caches;  // First, since every cached value enters itself here.

public:
    RuntimeData();

    // Settings
    Computed<int> lang;  ///< A LanguageIndex; the device's until the player chooses.
    Computed<bool> musicOn;
    Computed<bool> soundOn;
    Computed<bool> switchOn;  ///< The sides for flying and dashing are swapped.
    Computed<float> musicVolume;
    Computed<bool> musicVolumeChanged;

    // Progress
    Cached<int> coin{caches, &SaveData::coin};  ///< Change it with MyDebug::ChangeCoin.
    Cached<int> xp{caches, &SaveData::xp};      ///< Within the current level.
    Cached<int> level{caches, &SaveData::level, MendLevel};
    Cached<int> tutFinished{caches, &SaveData::tutFinished};  ///< The finished tutorial's index + 1, or 0.
    CachedObject<std::vector<int>> guideFinishedList{caches, &SaveData::guideFinishedList};
    CachedObject<std::map<int, LevelData>> levelDict{caches, &SaveData::levelDict};  ///< By level number.
    /// Finished runs by level number.
    CachedObject<std::map<int, int>> levelCounterDict{caches, &SaveData::levelCounterDict, AddMissingLevels};
    CachedObject<StatData> stat{caches, &SaveData::stat};  ///< Saved at the end of a run.
    /// -1 slows the energy's drain and 1 hastens it.
    Cached<int> levelBase{caches, &SaveData::levelBase, OnReset::Linger};

    // Heroes and costumes
    Cached<int> currCharacterID{caches, &SaveData::currCharacterID, MendCurrentHero};  ///< Always a hero that is owned.
    CachedObject<std::map<int, CharacterData>> characterDict{caches, &SaveData::characterDict, AddDefaultHero};
    CachedObject<std::map<int, CostumeData>> costumeDict{caches, &SaveData::costumeDict};
    CachedObject<std::map<int, AccCharacterData>> accCharacterDict{caches, &SaveData::accCharacterDict,
                                                                   AddMissingHeroes};
    Cached<int> openChestCount{caches, &SaveData::openChestCount};

    // Missions
    CachedObject<std::vector<MissionSaveData>> dailyMissionList{caches, &SaveData::dailyMissionList};
    CachedObject<std::vector<MissionSaveData>> endlessMissionList{caches, &SaveData::endlessMissionList};
    CachedObject<std::vector<int>> completedEndlessList{caches, &SaveData::completedEndlessList};
    Cached<int> endlessToday{caches, &SaveData::endlessToday};  ///< Endless runs since its missions were drawn.
    Cached<int> endlessMissionNext{caches, &SaveData::endlessMissionNext};  ///< The next candidate in the table.
    Cached<int> endlessBakMissionNext{caches, &SaveData::endlessBakMissionNext};
    Cached<int> endlessMissionAccu{caches, &SaveData::endlessMissionAccu};  ///< Candidates examined so far.

    // Stamina and gifts
    /// Points spent; negative above the cap. Reading it applies the refill that is due.
    Computed<int> staminaused;
    Cached<PackedDate> staminatime{caches, &SaveData::staminatime,
                                   OnReset::Linger};  ///< Where the refill counts from; 0 at rest.
    Cached<int> staminabonus{caches, &SaveData::staminabonus, OnReset::Linger};  ///< Refills bought.
    Cached<PackedDate> gifttime{caches, &SaveData::gifttime};                    ///< When the next gift is ready.
    Cached<int> giftcount{caches, &SaveData::giftcount};

    // Advertisements
    Cached<float> vidtimer{caches, &SaveData::vidtimer, OnReset::Linger};  ///< Seconds played since the last one.
    Cached<PackedDate> vidmasktime{caches, &SaveData::vidmasktime, OnReset::Linger};  ///< None unasked before this.
    Cached<PackedDate> vidgifttime{caches, &SaveData::vidgifttime, OnReset::Linger};
    Cached<int> doubleCount{caches, &SaveData::doubleCount, OnReset::Linger};          ///< Doubled coins taken.
    Cached<int> showdoubleCount{caches, &SaveData::showdoubleCount, OnReset::Linger};  ///< Offered since then.

    // Purchases
    Cached<int> shopitem{caches, &SaveData::shopitem, OnReset::Linger};                       ///< Purchases made.
    Cached<int> freeSave{caches, &SaveData::freeSave};                                        ///< 1 once bought.
    Cached<int> infiniteStamina{caches, &SaveData::infiniteStamina};                          ///< 1 once bought.
    CachedObject<std::vector<std::string>> orders{caches, &SaveData::orders, OnReset::Keep};  ///< Still to verify.
    CachedObject<std::vector<std::string>> claimedOrders{caches, &SaveData::claimedOrders, OnReset::Keep};
    CachedObject<std::vector<std::string>> invalidOrders{caches, &SaveData::invalidOrders, OnReset::Keep};

    // The profile
    Cached<std::int64_t> createtime{caches, &SaveData::createtime, MendStamp};  ///< Unix seconds.
    Cached<std::int64_t> changetime{caches, &SaveData::changetime, MendStamp};  ///< Unix seconds.
    Cached<int> entercount{caches, &SaveData::entercount};                      ///< Launches.
    Cached<int> tipCount{caches, &SaveData::tipCount};
    Cached<int> rated{caches, &SaveData::rated};
    Cached<int> notificationRegistered{caches, &SaveData::notificationRegistered, OnReset::Linger};

    // Never saved
    std::string currOrder;
    std::string currIAPItem;  ///< The product being bought.
    std::string openid;       ///< The player's id.
    std::optional<AnalyticsAccount> account;

    /// The missions completed in this run. Outside the run scene it is empty, and what is added to it is lost.
    std::vector<int>& CompletedMissionList();
    /// Where the scene's mission statistics keep the run's completed missions, while they exist.
    std::vector<int>* runMissions = nullptr;
    int NewCharacterNum();
    int NewCostumeNum();
    /// The pieces won, over all heroes.
    int UnlockedCostumeNum();

    /// Adds and saves the records of a hero and its default costume. See MyDebug::UnlockCharacter.
    void AddCharacter(int characterid);
    /// Tells the analytics account, if there is one, the player level.
    void SetAccountLevel();
    /// Stamps `changetime`. Every write to the save ends here.
    void CheckChangeTime();
    /// Saves a finished run: its coins, the statistics and the best score.
    RunRecord Save(const RunResult& run);
    /// Starts the save afresh, but for the sound and control settings and the orders.
    void ResetData();
    /// Makes every value come from the save again.
    void Reload();

private:
    static bool MendLevel(int& level);
    static bool MendStamp(std::int64_t& time);
    static bool MendCurrentHero(int& characterid);
    static bool AddDefaultHero(std::map<int, CharacterData>& heroes);
    static bool AddMissingHeroes(std::map<int, AccCharacterData>& records);
    static bool AddMissingLevels(std::map<int, int>& counters);

    void AddDefaultCostume(const CharacterData& hero);
    int Language();
    int RefillStamina();
    void SetStaminaUsed(int used);
    RunRecord SaveStat(const RunResult& run);
    bool SaveBestScore(int levelNumber, int score);

    Cached<int> savedLang{caches, &SaveData::lang};
    Cached<int> musicOff{caches, &SaveData::musicOff, OnReset::Keep};
    Cached<int> soundOff{caches, &SaveData::soundOff, OnReset::Keep};
    Cached<int> savedSwitchOn{caches, &SaveData::switchOn, OnReset::Keep};
    Cached<int> savedStaminaUsed{caches, &SaveData::staminaused, OnReset::Linger};
    std::vector<int> noMissions;
};
