#pragma once
// A small keyed container that walks its entries in the order they were
// first added, for the tables whose walk order shows (a sorted map would
// put world 3 before world 32). Lookups are linear: the tables are short.

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class InsertionOrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) emplace(entry.first, entry.second);
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    iterator find(const K& key) {
        return std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // Adds at the end; a key already present keeps its value and place.
    bool emplace(const K& key, V value) {
        if (contains(key)) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }
    // The value of the key, added at the end when absent.
    V& operator[](const K& key) {
        if (auto found = find(key); found != end()) return found->second;
        m_entries.emplace_back(key, V{});
        return m_entries.back().second;
    }

private:
    std::vector<value_type> m_entries;
};

}  // namespace game
