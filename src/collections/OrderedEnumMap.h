#pragma once
// A map keyed by the members of an enum whose values run from 0 without a
// gap (EnumTraits lists them), that walks its entries in the order they were
// added and finds a key in constant time: the track's pools and templates by
// template name and kind, whose walks show in counts, logs and fill order.
//
// Lookups of a key that is not stored give none (find) or throw
// std::out_of_range naming the key (at), the form the pools' callers catch.
// A value outside the enum is never stored: add refuses it with the same
// error.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "numeric/EnumTraits.h"
#include "numeric/EnumUtils.h"

namespace game::ArrayUtils {

template <DescribedEnum K, class V>
class OrderedEnumMap {
public:
    using Entry = std::pair<K, V>;
    static constexpr int KeyCount = static_cast<int>(std::size(EnumTraits<K>::Members));

    static bool IsKey(K key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < KeyCount; }

    V* find(K key) {
        const int at = Position(key);
        return at < 0 ? nullptr : &m_entries[static_cast<size_t>(at)].second;
    }
    const V* find(K key) const { return const_cast<OrderedEnumMap*>(this)->find(key); }
    bool contains(K key) const { return Position(key) >= 0; }

    V& at(K key) {
        if (V* found = find(key)) return *found;
        throw std::out_of_range(MissingKey(key));
    }
    const V& at(K key) const { return const_cast<OrderedEnumMap*>(this)->at(key); }

    // False, and nothing changes, when the key is stored already.
    bool add(K key, V value) {
        if (!IsKey(key)) throw std::out_of_range(MissingKey(key));
        if (contains(key)) return false;
        Positions()[static_cast<size_t>(key)] = static_cast<int32_t>(m_entries.size());
        m_entries.emplace_back(key, std::move(value));
        return true;
    }
    // The stored value, or a new default one added last.
    V& operator[](K key) {
        if (V* found = find(key)) return *found;
        add(key, V{});
        return m_entries.back().second;
    }

    // False when the key is not stored; the later entries keep their order.
    bool erase(K key) {
        const int at = Position(key);
        if (at < 0) return false;
        m_entries.erase(m_entries.begin() + at);
        m_positions[static_cast<size_t>(key)] = -1;
        for (size_t i = static_cast<size_t>(at); i < m_entries.size(); ++i)
            m_positions[static_cast<size_t>(m_entries[i].first)] = static_cast<int32_t>(i);
        return true;
    }
    void clear() {
        m_entries.clear();
        m_positions.clear();
    }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(m_entries.size());
        for (const auto& entry : m_entries) out.push_back(entry.first);
        return out;
    }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    static std::string MissingKey(K key) {
        return "The given key '" + EnumUtils::ToString(key, false) + "' was not present in the dictionary.";
    }
    int Position(K key) const {
        if (!IsKey(key) || m_positions.empty()) return -1;
        return m_positions[static_cast<size_t>(key)];
    }
    // Made at the first add, so an empty map holds nothing.
    std::vector<int32_t>& Positions() {
        if (m_positions.empty()) m_positions.assign(static_cast<size_t>(KeyCount), -1);
        return m_positions;
    }

    std::vector<Entry> m_entries;
    std::vector<int32_t> m_positions;
};

}  // namespace game::ArrayUtils
