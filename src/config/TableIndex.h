#pragma once
// The rows of a loaded table by key: a repeated key gives the later row.
// Built once per table in one allocation: keys that are whole numbers close
// together (the usual 1..N ids, with gaps) index a slot array directly;
// any others are kept sorted and found by binary search.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

template <class Key>
class TableIndex {
public:
    // keyOf(i) is the key of row i, for i below `rows`.
    template <class KeyOf>
    void Build(size_t rows, KeyOf&& keyOf) {
        m_slots.clear();
        m_sorted.clear();
        m_dense = false;
        if constexpr (std::is_integral_v<Key>) {
            if (rows > 0 && rows < kNone) {
                Key low = keyOf(0), high = low;
                for (size_t i = 1; i < rows; ++i) {
                    low = std::min(low, keyOf(i));
                    high = std::max(high, keyOf(i));
                }
                const uint64_t span =
                    static_cast<uint64_t>(static_cast<int64_t>(high) - static_cast<int64_t>(low));
                if (span < 2 * static_cast<uint64_t>(rows) + 16) {
                    m_dense = true;
                    m_low = low;
                    m_slots.assign(static_cast<size_t>(span) + 1, kNone);
                    for (size_t i = 0; i < rows; ++i)
                        m_slots[static_cast<size_t>(keyOf(i) - low)] = static_cast<uint32_t>(i);
                    return;
                }
            }
        }
        m_sorted.reserve(rows);
        for (size_t i = 0; i < rows; ++i) m_sorted.emplace_back(keyOf(i), i);
        auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(m_sorted.begin(), m_sorted.end(), byKey))
            std::stable_sort(m_sorted.begin(), m_sorted.end(), byKey);
        // Of each run of one key keep its last row (the later one in the file).
        size_t kept = 0;
        for (size_t i = 0; i < m_sorted.size(); ++i) {
            if (kept > 0 && !(m_sorted[kept - 1].first < m_sorted[i].first))
                m_sorted[kept - 1] = m_sorted[i];
            else
                m_sorted[kept++] = m_sorted[i];
        }
        m_sorted.resize(kept);
    }

    // The row of the key, or none.
    std::optional<size_t> Find(const Key& key) const {
        if (m_dense) {
            if constexpr (std::is_integral_v<Key>) {
                if (key < m_low) return std::nullopt;
                const uint64_t offset =
                    static_cast<uint64_t>(static_cast<int64_t>(key) - static_cast<int64_t>(m_low));
                if (offset >= m_slots.size() || m_slots[offset] == kNone) return std::nullopt;
                return m_slots[offset];
            }
        }
        auto found = std::lower_bound(m_sorted.begin(), m_sorted.end(), key,
                                      [](const auto& entry, const Key& k) { return entry.first < k; });
        if (found == m_sorted.end() || key < found->first) return std::nullopt;
        return found->second;
    }

private:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    bool m_dense = false;
    Key m_low{};
    std::vector<uint32_t> m_slots;                 // the row of each key from m_low, or kNone
    std::vector<std::pair<Key, size_t>> m_sorted;  // by key, one entry per key
};

}  // namespace game
