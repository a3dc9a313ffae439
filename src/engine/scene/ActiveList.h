#pragma once

#include <algorithm>
#include <vector>

/// Things that are visited in the order they were added, and that may come and go during a visit.
/// One that is removed is not visited any more; one that is added waits for the next visit.
template <class T>
class ActiveList {
public:
    void Add(T& item) { items.push_back(&item); }

    void Remove(T& item) {
        const auto found = std::find(items.rbegin(), items.rend(), &item);
        if (found == items.rend()) return;
        *found = nullptr;
        ++holes;
        if (holes > items.size() / 2) Compact();
    }

    std::size_t Size() const { return items.size() - holes; }

    void ForEach(auto&& visit) {
        const Visit scope(*this);
        for (std::size_t i = 0, count = items.size(); i < count; ++i)
            if (items[i]) visit(*items[i]);
    }

private:
    struct Visit {
        explicit Visit(ActiveList& list) : list(list) { ++list.visits; }
        ~Visit() {
            --list.visits;
            list.Compact();
        }
        ActiveList& list;
    };

    void Compact() {
        if (visits > 0 || holes == 0) return;
        std::erase(items, nullptr);
        holes = 0;
    }

    std::vector<T*> items;
    std::size_t holes = 0;
    int visits = 0;
};
