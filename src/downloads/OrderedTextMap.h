#pragma once
// A map from text keys to values that enumerates in the order the keys were
// first added. Setting a key that is already there replaces its value in
// place, so a later entry of a document with the same key keeps the place
// of the first. The repository description keys its tables this way, by the
// decimal text exactly as the document writes it.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class V>
class OrderedTextMap {
public:
    using Entry = std::pair<std::string, V>;

    void Set(std::string key, V value) {
        auto [found, added] = m_index.try_emplace(key, m_entries.size());
        if (added)
            m_entries.emplace_back(std::move(key), std::move(value));
        else
            m_entries[found->second].second = std::move(value);
    }
    // The value of the key, or null.
    const V* Find(std::string_view key) const {
        auto found = m_index.find(std::string(key));
        return found == m_index.end() ? nullptr : &m_entries[found->second].second;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

}  // namespace game
