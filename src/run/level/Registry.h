#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

/// The live level objects of one kind, oldest first. They enter and leave by themselves; doing either twice is
/// harmless.
template <class T>
class Registry {
public:
    void Add(T& member) {
        if (std::ranges::find(members, Ref<T>(member)) == members.end()) members.emplace_back(member);
    }
    void Remove(T& member) { std::erase(members, Ref<T>(member)); }

    /// Visits those that are in it now and still exist at their turn. A visit may add and remove members.
    void ForEach(auto visit) const {
        for (const Ref<T>& member : std::vector(members))
            if (member) visit(*member);
    }

    // For loops that leave it as it is.
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }
    std::size_t size() const { return members.size(); }
    bool empty() const { return members.empty(); }

private:
    std::vector<Ref<T>> members;
};
