#pragma once

#include <functional>

#include "core/save/SaveData.h"

/// What the data reset does to a cached value.
enum class OnReset {
    Clear,   ///< It starts afresh.
    Linger,  ///< It stays in memory, and reaches the new save when it is next written.
    Keep,    ///< It is written to the new save at once.
};

/// The copy in memory of one saved value, whatever its type.
class Cache {
public:
    Cache(std::vector<Cache*>& all, OnReset onReset) : onReset(onReset) { all.push_back(this); }
    Cache(const Cache&) = delete;

    /// Reads the value from the save, unless it is in memory already.
    virtual void Load() = 0;
    /// Writes the value to the save.
    virtual void Save() = 0;
    /// Makes the next use read the save again.
    void Forget() { isLoaded = false; }

    const OnReset onReset;

protected:
    ~Cache() = default;
    bool isLoaded = false;
};

/// A saved collection or record. Change it in place, through `*` or `->`, and then call `Save()`.
template <class T>
class CachedObject : public Cache {
public:
    using Source = SaveData::Saved<T> SaveData::*;
    /// Looks at the value on every use; it may mend it, and then returns true to have it saved.
    using Rule = bool (*)(T& value);

    CachedObject(std::vector<Cache*>& all, Source source, OnReset onReset = OnReset::Clear, Rule rule = nullptr)
        : Cache(all, onReset), source(source), rule(rule) {}
    CachedObject(std::vector<Cache*>& all, Source source, Rule rule)
        : CachedObject(all, source, OnReset::Clear, rule) {}

    T& operator*() {
        Load();
        if (rule && rule(value)) Save();
        return value;
    }
    T* operator->() { return &**this; }

    void Load() final {
        if (isLoaded) return;
        value = (SaveData::Instance().*source).Get();
        isLoaded = true;
    }
    void Save() final {
        Load();
        (SaveData::Instance().*source).Set(value);
    }

protected:
    T value{};

private:
    Source source;
    Rule rule;
};

/// A saved number. Assigning to it saves it at once.
template <class T>
class Cached : private CachedObject<T>, public ValueLike<Cached<T>, T> {
public:
    using CachedObject<T>::CachedObject;
    using ValueLike<Cached, T>::operator=;

    T Get() { return **this; }
    void Set(T newValue) {
        this->value = newValue;
        this->isLoaded = true;
        this->Save();
    }
};

/// A value that is read and written through a pair of functions.
template <class T>
class Computed : public ValueLike<Computed<T>, T> {
public:
    Computed(std::function<T()> get, std::function<void(T)> set) : Get(std::move(get)), Set(std::move(set)) {}
    using ValueLike<Computed, T>::operator=;

    const std::function<T()> Get;
    const std::function<void(T)> Set;
};
