#pragma once
// One lazily created plain object per type, living for the whole process.
// Managers reach each other through it (Singleton<EventSystem>::GetSingleton()).
// Main thread only: there is no lock.

#include <memory>

namespace game {

template <class T>
class Singleton {
public:
    static T& GetSingleton() {
        if (!m_t) m_t = std::make_unique<T>();
        return *m_t;
    }

private:
    // Never cleared once set.
    static inline std::unique_ptr<T> m_t;
};

}  // namespace game
