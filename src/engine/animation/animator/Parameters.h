#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The named values that steer an animator. One that was never set is 0, which is also false.
class Parameters {
public:
    void Set(std::string_view name, float value);

    /// Makes the parameter true until `Consume`.
    void Trigger(std::string_view name);

    /// Clears the parameter if it is a trigger, and says whether it was.
    bool Consume(std::string_view name);

    float Get(std::string_view name) const;
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };
    Entry& At(std::string_view name);

    std::vector<Entry> entries;
};
