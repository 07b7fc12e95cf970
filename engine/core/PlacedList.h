#pragma once
// Pointers in no order, each item keeping its own place in the list, so that
// adding and removing are constant time: removing moves the last item into
// the freed place. For per-frame steps over the items that are on, where
// each item's step is its own and the order does not matter.

#include <cstddef>
#include <vector>

namespace engine {

// The place member an item keeps for the list; kOut while not listed.
struct ListPlace {
    static constexpr std::size_t kOut = static_cast<std::size_t>(-1);
    std::size_t index = kOut;
};

template <class T, ListPlace T::*Place>
class PlacedList {
public:
    void Add(T* item) {
        ListPlace& place = item->*Place;
        if (place.index != ListPlace::kOut) return;
        place.index = m_items.size();
        m_items.push_back(item);
    }
    void Remove(T* item) {
        ListPlace& place = item->*Place;
        if (place.index == ListPlace::kOut) return;
        T* last = m_items.back();
        m_items[place.index] = last;
        (last->*Place).index = place.index;
        m_items.pop_back();
        place.index = ListPlace::kOut;
    }
    const std::vector<T*>& items() const { return m_items; }

private:
    std::vector<T*> m_items;
};

}  // namespace engine
