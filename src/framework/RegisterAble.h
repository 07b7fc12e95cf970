#pragma once
// A keyed registry: one insertion-ordered dictionary, the base of the event
// bus, the module and screen registries and the state container. V is a
// nullable handle (pointer, shared_ptr, Ref): an absent key reads as V{}.
// The registry owns its dictionary, not what the handles point at.

#include <algorithm>
#include <cstddef>
#include <iterator>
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

protected:
    using Entry = std::pair<K, V>;

public:
    // The registry's keys in registration order, read through the registry
    // itself, so a view taken earlier sees later changes. Like any view of a
    // vector, an iterator held across a change is invalid.
    class KeyView {
    public:
        class iterator {
        public:
            using iterator_concept = std::random_access_iterator_tag;
            using iterator_category = std::random_access_iterator_tag;
            using value_type = K;
            using difference_type = std::ptrdiff_t;
            using pointer = const K*;
            using reference = const K&;

            iterator() = default;
            reference operator*() const { return m_entry->first; }
            pointer operator->() const { return &m_entry->first; }
            reference operator[](difference_type n) const { return m_entry[n].first; }
            iterator& operator++() {
                ++m_entry;
                return *this;
            }
            iterator operator++(int) {
                auto old = *this;
                ++m_entry;
                return old;
            }
            iterator& operator--() {
                --m_entry;
                return *this;
            }
            iterator operator--(int) {
                auto old = *this;
                --m_entry;
                return old;
            }
            iterator& operator+=(difference_type n) {
                m_entry += n;
                return *this;
            }
            iterator& operator-=(difference_type n) {
                m_entry -= n;
                return *this;
            }
            friend iterator operator+(iterator it, difference_type n) { return it += n; }
            friend iterator operator+(difference_type n, iterator it) { return it += n; }
            friend iterator operator-(iterator it, difference_type n) { return it -= n; }
            friend difference_type operator-(iterator a, iterator b) { return a.m_entry - b.m_entry; }
            friend bool operator==(iterator a, iterator b) { return a.m_entry == b.m_entry; }
            friend auto operator<=>(iterator a, iterator b) { return a.m_entry <=> b.m_entry; }

        private:
            friend class KeyView;
            explicit iterator(const Entry* entry) : m_entry(entry) {}
            const Entry* m_entry = nullptr;
        };

        explicit KeyView(const std::vector<Entry>& entries) : m_entries(&entries) {}
        iterator begin() const { return iterator(m_entries->data()); }
        iterator end() const { return iterator(m_entries->data() + m_entries->size()); }
        size_t size() const { return m_entries->size(); }
        bool empty() const { return m_entries->empty(); }

    private:
        const std::vector<Entry>* m_entries;
    };

    // The dictionary's own keys: a live view that follows later changes.
    KeyView GetAllKeys() const { return KeyView(m_registed); }

protected:
    Entry* Find(const K& key) {
        auto it = std::ranges::find(m_registed, key, &Entry::first);
        return it == m_registed.end() ? nullptr : &*it;
    }
    const Entry* Find(const K& key) const { return const_cast<RegisterAble*>(this)->Find(key); }

    std::vector<Entry> m_registed;
};

}  // namespace game
