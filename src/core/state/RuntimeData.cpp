/*
 * Looks after the copies in memory of the saved values: it derives counts and settings from them,
 * adds heroes with their costumes, and mends values that are missing or out of range. The Mend and
 * Add functions that return bool have the form of a CachedObject rule, which runs on every use of
 * the value and has it saved when the answer is true. They must therefore be cheap, and return
 * false once the value is in order.
 */
#include "core/state/RuntimeData.h"

#include <algorithm>

#include "core/rules/Dates.h"
#include "core/rules/Ids.h"
#include "core/tables/Res.h"
#include "platform/Platform.h"

namespace {

int LanguageIndexOf(DeviceLanguage language) {
    if (language == DeviceLanguage::ChineseTraditional) return LanguageIndex::traditionalChinese;
    return language == DeviceLanguage::ChineseSimplified ? LanguageIndex::simplifiedChinese : LanguageIndex::english;
}

/// A switch that is saved as 0 or 1.
Computed<bool> Switch(Cached<int>& saved, bool isOnAtZero) {
    // With `isOnAtZero` true, 0 reads as on and switching off writes 1; with false, 0 reads as off
    // and switching on writes 1. The lambdas hold a reference, so `saved` must outlive the result.
    return {[&saved, isOnAtZero] { return (saved == 0) == isOnAtZero; },
            [&saved, isOnAtZero](bool isOn) { saved = isOn == isOnAtZero ? 0 : 1; }};
}

template <class T>
Computed<T> Uncached(SaveData::Saved<T> SaveData::*source) {
    // Goes to the save on each use, so Reload has nothing to forget here.
    return {[source] { return (SaveData::Instance().*source).Get(); },
            [source](T value) { (SaveData::Instance().*source).Set(value); }};
}

int CountRecords(const auto& records, auto test) {
    // The projection returns a reference, so records are not copied, and `test` may be a member
    // pointer such as `&CharacterData::isNew`.
    return static_cast<int>(std::ranges::count_if(
        records, test, [](const auto& entry) -> auto& { return entry.second; }));
}

}  // namespace

RuntimeData::RuntimeData()
    : lang([this] { return Language(); }, [this](int index) { savedLang = index + 1; }),
      musicOn(Switch(musicOff, /*isOnAtZero=*/true)),
      soundOn(Switch(soundOff, /*isOnAtZero=*/true)),
      switchOn(Switch(savedSwitchOn, /*isOnAtZero=*/false)),
      musicVolume(Uncached(&SaveData::musicVolume)),
      musicVolumeChanged(Uncached(&SaveData::musicVolumeChanged)),
      staminaused([this] { return RefillStamina(); }, [this](int used) { SetStaminaUsed(used); }) {}

int RuntimeData::NewCharacterNum() {
    return CountRecords(*characterDict, &CharacterData::isNew);
}

int RuntimeData::NewCostumeNum() {
    return CountRecords(*costumeDict, &CostumeData::isNew);
}

int RuntimeData::UnlockedCostumeNum() {
    return CountRecords(
        *costumeDict, [](const CostumeData& piece) { return !MyDebug::IsDefaultAvatar(piece.id) && piece.count > 0; });
}

void RuntimeData::AddCharacter(int characterid) {
    // The pieces are saved before the hero; the transaction keeps one from reaching the file
    // without the other.
    const SaveTransaction transaction;
    AddDefaultCostume(characterDict->try_emplace(characterid, characterid).first->second);
    characterDict.Save();
}

void RuntimeData::AddDefaultCostume(const CharacterData& hero) {
    // A piece that is already owned keeps its record and its fragment count.
    for (const int avatarid : hero.avatars) costumeDict->try_emplace(avatarid, avatarid, 1);
    costumeDict.Save();
}

void RuntimeData::SetAccountLevel() {
    if (account) account->SetLevel(level);
}

void RuntimeData::CheckChangeTime() {
    const std::int64_t created = createtime;
    const std::int64_t now = MyDebug::GetTimestamp();
    // The stamp only moves forward: with 500 stored, a clock at 480 changes nothing and one at 510
    // is written. A clock set before the save's creation is ignored.
    if (now >= created && now > changetime) changetime = now;
}

void RuntimeData::Reload() {
    // Nothing is read here; each value is loaded again at its next use.
    for (Cache* cache : caches) cache->Forget();
}

int RuntimeData::Language() {
    // Assigning to `lang` runs its setter, which saves index + 1, so the subtraction below holds
    // in both cases. The device's language is thereby fixed at the first request.
    if (savedLang < 1 || savedLang > LanguageIndex::count) lang = LanguageIndexOf(Platform::Current().language);
    return savedLang - 1;
}

bool RuntimeData::MendLevel(int& level) {
    if (level >= 1) return false;
    level = 1;
    return true;
}

bool RuntimeData::MendStamp(std::int64_t& time) {
    if (time != 0) return false;
    // 0 means not stamped yet; a result of at least 1 keeps the value from being mended again on
    // the next use.
    time = std::max<std::int64_t>(1, MyDebug::GetTimestamp());
    return true;
}

bool RuntimeData::MendCurrentHero(int& characterid) {
    if (Instance().characterDict->contains(characterid)) return false;
    characterid = MyDebug::defaultCharacterID;
    return true;
}

bool RuntimeData::AddDefaultHero(std::map<int, CharacterData>& heroes) {
    const auto [hero, isAdded] = heroes.try_emplace(MyDebug::defaultCharacterID, MyDebug::defaultCharacterID);
    // AddDefaultCostume touches only `costumeDict`, so `heroes` is not entered again while it is
    // being mended.
    if (isAdded) Instance().AddDefaultCostume(hero->second);
    return isAdded;
}

bool RuntimeData::AddMissingHeroes(std::map<int, AccCharacterData>& records) {
    // Comparing sizes spares the walk over all heroes on most uses.
    if (records.size() >= Instance().characterDict->size()) return false;
    for (const auto& [id, hero] : *Instance().characterDict) records.try_emplace(id, id);
    return true;
}

bool RuntimeData::AddMissingLevels(std::map<int, int>& counters) {
    const std::size_t before = counters.size();
    const int levels = static_cast<int>(Res::Instance().levelConfigs->size());
    // The keys are taken to run from 1 without gaps: with 10 counters and 12 levels, 11 and 12 are
    // added at 0.
    for (int level = static_cast<int>(before) + 1; level <= levels; ++level) counters.try_emplace(level, 0);
    return counters.size() > before;
}
