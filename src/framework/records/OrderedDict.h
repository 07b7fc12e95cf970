#pragma once
// The dictionary of the map systems: one value per key, kept in the order
// the keys were added, so reports and JSON texts list items as they came.

#include <algorithm>
#include <utility>
#include <vector>

namespace game::records {

template <class K, class V>
class OrderedDict {
public:
    using Entry = std::pair<K, V>;

    const V* find(const K& key) const {
        auto it = std::ranges::find(m_entries, key, &Entry::first);
        return it == m_entries.end() ? nullptr : &it->second;
    }
    bool contains(const K& key) const { return find(key) != nullptr; }

    // Adds under a key that is not stored yet; the caller tests first.
    void add(K key, V value) { m_entries.emplace_back(std::move(key), std::move(value)); }

    // The removed value, or V{} when the key is not stored.
    V erase(const K& key) {
        auto it = std::ranges::find(m_entries, key, &Entry::first);
        if (it == m_entries.end()) return V{};
        V removed = std::move(it->second);
        m_entries.erase(it);
        return removed;
    }

    size_t size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace game::records
