#pragma once
// A keyed registry: one insertion-ordered dictionary, the base of the event
// bus, the module and screen registries and the state container. V is a
// nullable handle (pointer, shared_ptr, Ref): an absent key reads as V{}.
// The registry owns its dictionary, not what the handles point at.

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class RegisterAble {
public:
    // Stores value under key; a value already stored there is replaced in place.
    void Register(const K& key, V value) {
        if (auto* entry = Find(key))
            entry->second = std::move(value);
        else
            m_registed.emplace_back(key, std::move(value));
    }

    void UnRegister(const K& key) {
        auto it = std::ranges::find(m_registed, key, &Entry::first);
        if (it != m_registed.end()) m_registed.erase(it);
    }

    V GetByKey(const K& key) const {
        const auto* entry = Find(key);
        return entry ? entry->second : V{};
    }

    // The dictionary's own keys: a live view that follows later changes.
    auto GetAllKeys() const { return std::views::keys(m_registed); }

protected:
    using Entry = std::pair<K, V>;

    Entry* Find(const K& key) {
        auto it = std::ranges::find(m_registed, key, &Entry::first);
        return it == m_registed.end() ? nullptr : &*it;
    }
    const Entry* Find(const K& key) const { return const_cast<RegisterAble*>(this)->Find(key); }

    std::vector<Entry> m_registed;
};

}  // namespace game
