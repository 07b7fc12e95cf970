#pragma once
// Pointers in no order, each item keeping its own place in the list, so that
// adding and removing are constant time: removing moves the last item into
// the freed place. For per-frame steps over the items that are on, where
// each item's step is its own and the order does not matter. Items that
// tell the list they exist (MakeRoom) are listed without allocating.

#include <algorithm>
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

    // An item that may be listed was made (or is gone): the list keeps room
    // for every such item, so that listing one mid-run never grows it.
    void MakeRoom() {
        ++m_room;
        if (m_items.capacity() < m_room) m_items.reserve(std::max(m_room, 2 * m_items.capacity()));
    }
    void GiveBackRoom() {
        if (m_room > 0) --m_room;
    }

private:
    std::vector<T*> m_items;
    std::size_t m_room = 0;
};

}  // namespace engine
