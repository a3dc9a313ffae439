#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

/// A read-only table of rows with a key of type int or std::string, and optionally a second key that groups them.
template <class Row, class Key = int>
class ResData {
    static constexpr bool hasTextKey = std::is_same_v<Key, std::string>;
    using KeyView = std::conditional_t<hasTextKey, std::string_view, Key>;

public:
    using KeyOf = Key (*)(const Row&);
    using Group = std::vector<const Row*>;

    /// Of two rows with one key the first is found, and an error is logged.
    ResData(std::vector<Row> rows, Key Row::*key, KeyOf secondKey = nullptr)
        : datalist(std::move(rows)), key(key), secondKey(secondKey) {
        for (const Row& row : datalist) {
            if (!byKey.try_emplace(GetKey(row), &row).second) Log::Error("duplicate key: {}", GetKey(row));
            if (secondKey) groups[GetSecondKey(row)].push_back(&row);
        }
    }

    ResData(ResData&&) noexcept = default;  // A copy's indexes would point into the original.

    /// The row with a key, or null.
    const Row* Get(KeyView id) const {
        const auto found = byKey.find(id);
        return found == byKey.end() ? nullptr : found->second;
    }
    /// The row at a position, or null.
    const Row* GetByIndex(int index) const { return index >= 0 && index < Count() ? &datalist[index] : nullptr; }
    /// The rows with a second key, in table order.
    const Group& GetList(KeyView id) const {
        const auto found = groups.find(id);
        return found == groups.end() ? noRows : found->second;
    }
    /// The same, for a second key that is an enumeration.
    const Group& GetList(auto id) const requires std::is_enum_v<decltype(id)> { return GetList(static_cast<Key>(id)); }

    int Count() const { return static_cast<int>(datalist.size()); }
    const Key& GetKey(const Row& row) const { return row.*key; }
    Key GetSecondKey(const Row& row) const { return secondKey(row); }

    /// All rows, in table order.
    std::vector<Row> datalist;

private:
    template <class T>
    using Index = std::conditional_t<hasTextKey, StringMap<T>, std::unordered_map<Key, T>>;

    Key Row::*key;
    KeyOf secondKey;
    Index<const Row*> byKey;
    Index<Group> groups;
    Group noRows;
};
