#pragma once

#include "core/base/Singleton.h"
#include "core/base/ValueLike.h"
#include "core/save/RecordSerialisers.h"

/// The save file, one typed value per tag. Every read and write goes to the store at once. The rest of the game reads
/// the copies in RuntimeData, which also says what each value means.
class SaveData : public PersistentSingleton<SaveData> {
public:
    static constexpr std::string_view path = "file0817.txt";

    /// The value under a tag of the file `pathname`, or of `path` when that is empty. A missing or damaged value is
    /// replaced by its default, in the file too; what a damaged one held is kept there under a tag of its own.
    template <class T>
    static T Get(std::string_view tag, std::string_view pathname = {}) {
        if (const std::optional<std::string> text = Load(tag, pathname)) {
            if (std::optional<T> value = FromSaveText<T>(*text)) return std::move(*value);
            SetAside(tag, pathname, *text);
        }
        Set(T{}, tag, pathname);
        return T{};
    }
    template <class T>
    static std::vector<T> GetList(std::string_view tag, std::string_view pathname = {}) {
        return Get<std::vector<T>>(tag, pathname);
    }
    template <class Key, class T>
    static std::map<Key, T> GetDict(std::string_view tag, std::string_view pathname = {}) {
        return Get<std::map<Key, T>>(tag, pathname);
    }
    /// Stores a value of any saved type, and stamps the save's change time.
    template <class T>
    static void Set(const T& value, std::string_view tag, std::string_view pathname = {}) {
        Store(ToSaveText(value), tag, pathname);
    }
    /// Removes every tag. The copies in RuntimeData stay as they are.
    static void DeleteFile();

    /// A value as the file holds it, such as "5000" or "[0,1]". Nothing for an unknown tag.
    std::optional<std::string> GetText(std::string_view tag);
    /// Stores a value given in that form. False for an unknown tag, or a text that is not of the tag's type.
    bool SetText(std::string_view tag, std::string_view text);

private:
    /// A saved value, whatever its type.
    struct Entry {
        std::string_view tag;
        std::string (*getText)(std::string_view tag);
        bool (*isValid)(std::string_view text);
    };
    std::vector<Entry> entries;

public:
    /// The value under one tag.
    template <class T>
    class Saved : public ValueLike<Saved<T>, T> {
    public:
        Saved(SaveData& owner, std::string_view tag) : tag(tag) {
            owner.entries.push_back({tag, [](std::string_view name) { return ToSaveText(SaveData::Get<T>(name)); },
                                     [](std::string_view text) { return FromSaveText<T>(text).has_value(); }});
        }
        using ValueLike<Saved, T>::operator=;

        T Get() const { return SaveData::Get<T>(tag); }
        void Set(const T& value) const { SaveData::Set(value, tag); }

    private:
        std::string_view tag;
    };

    SaveData();

    Saved<std::vector<int>> guideFinishedList{*this, "guideFinishedList"};
    Saved<int> currCharacterID{*this, "currCharacterID"};
    Saved<int> lang{*this, "lang"};  ///< The language index + 1; 0 until one is chosen.
    Saved<int> musicOff{*this, "musicOff"};
    Saved<float> musicVolume{*this, "musicVolume"};
    Saved<bool> musicVolumeChanged{*this, "musicVolumeChanged"};
    Saved<int> soundOff{*this, "soundOff"};
    Saved<int> switchOn{*this, "switchOn"};
    Saved<int> coin{*this, "coin"};
    Saved<int> xp{*this, "xp"};
    Saved<int> level{*this, "level"};
    Saved<int> latestMission{*this, "latestMission"};
    Saved<std::vector<int>> currMissionList{*this, "currMissionList"};
    Saved<std::vector<int>> currMissionParamList{*this, "currMissionParamList"};
    Saved<std::vector<int>> completedMissionList{*this, "completedMissionList"};
    Saved<std::vector<MissionSaveData>> dailyMissionList{*this, "dailyMissionList"};
    Saved<std::vector<MissionSaveData>> endlessMissionList{*this, "endlessMissionList"};
    Saved<std::vector<int>> completedEndlessList{*this, "completedEndlessList"};
    Saved<int> endlessToday{*this, "endlessToday"};
    Saved<int> endlessMissionNext{*this, "endlessMissionNext"};
    Saved<int> endlessBakMissionNext{*this, "endlessBakMissionNext"};
    Saved<int> endlessMissionAccu{*this, "endlessMissionAccu"};
    Saved<StatData> stat{*this, "stat"};
    Saved<int> entercount{*this, "entercount"};
    Saved<std::int64_t> createtime{*this, "createtime"};
    Saved<std::int64_t> changetime{*this, "changetime"};
    Saved<PackedDate> gifttime{*this, "gifttime"};
    Saved<int> giftcount{*this, "giftcount"};
    Saved<std::map<int, CharacterData>> characterDict{*this, "characterDict"};
    Saved<std::map<int, CostumeData>> costumeDict{*this, "costumeDict"};
    Saved<std::map<int, AccCharacterData>> accCharacterDict{*this, "accCharacterDict"};
    Saved<int> tutFinished{*this, "tutFinished"};
    Saved<int> tipCount{*this, "tipCount"};
    Saved<int> openChestCount{*this, "openChestCount"};
    Saved<int> levelBase{*this, "levelBase"};
    Saved<int> freeSave{*this, "freeSave"};
    Saved<int> infiniteStamina{*this, "infiniteStamina"};
    Saved<std::map<int, LevelData>> levelDict{*this, "levelDict"};
    Saved<std::map<int, int>> levelCounterDict{*this, "levelCounterDict"};
    Saved<float> vidtimer{*this, "vidtimer"};
    Saved<PackedDate> vidmasktime{*this, "vidmasktime"};
    Saved<PackedDate> vidgifttime{*this, "vidgifttime"};
    Saved<int> shopitem{*this, "shopitem"};
    Saved<int> notificationRegistered{*this, "notificationRegistered"};
    Saved<int> staminaused{*this, "staminaused"};
    Saved<PackedDate> staminatime{*this, "staminatime"};
    Saved<int> staminabonus{*this, "staminabonus"};
    Saved<int> doubleCount{*this, "doubleCount"};
    Saved<int> showdoubleCount{*this, "showdoubleCount"};
    Saved<int> rated{*this, "rated"};
    Saved<std::vector<std::string>> orders{*this, "orders"};
    Saved<std::vector<std::string>> claimedOrders{*this, "claimedOrders"};
    Saved<std::vector<std::string>> invalidOrders{*this, "invalidOrders"};

private:
    static std::optional<std::string> Load(std::string_view tag, std::string_view pathname);
    static void Store(std::string text, std::string_view tag, std::string_view pathname);
    static void SetAside(std::string_view tag, std::string_view pathname, std::string_view text);
};
