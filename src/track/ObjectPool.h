#pragma once
// A small pool of plain objects (not scene objects). It keeps every object it
// ever made, in order of creation, and hands them out in that order; after
// ResetAll it hands the same objects out again from the first. An object is
// given to the one-time action when it is made and to the reset action each
// time it is handed out again, never both at once.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace game {

template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    // An empty pool with room for initialBufferSize objects; either action
    // may be empty.
    explicit ObjectPool(int initialBufferSize = 0, Action ResetAction = {}, Action OnetimeInitAction = {})
        : m_resetAction(std::move(ResetAction)), m_onetimeInitAction(std::move(OnetimeInitAction)) {
        if (initialBufferSize > 0) m_objectList.reserve(static_cast<size_t>(initialBufferSize));
    }

    // The next object: one made earlier when there is one not handed out
    // since the last ResetAll (reset first), else a new one. The reference
    // stays valid as long as the pool.
    T& New() {
        if (m_nextAvailableIndex < static_cast<int>(m_objectList.size())) {
            T& reused = *m_objectList[static_cast<size_t>(m_nextAvailableIndex)];
            ++m_nextAvailableIndex;
            if (m_resetAction) m_resetAction(reused);
            return reused;
        }
        m_objectList.push_back(std::make_unique<T>());
        T& made = *m_objectList.back();
        ++m_nextAvailableIndex;
        if (m_onetimeInitAction) m_onetimeInitAction(made);
        return made;
    }

    // Makes every object available again; none is touched until New hands
    // it out.
    void ResetAll() { m_nextAvailableIndex = 0; }

    std::vector<std::unique_ptr<T>> m_objectList;
    int m_nextAvailableIndex = 0;
    Action m_resetAction;
    Action m_onetimeInitAction;
};

}  // namespace game
