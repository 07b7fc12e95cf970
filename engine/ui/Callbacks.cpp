/*
 * Keeps an ordered list of callables and runs them through Guarded, so a throw from one doesn't
 * stop the next. Add, AddOnce and Set all go through Append, which hands out ids counting up from
 * 1; 0 stands for "nothing added".
 */
#include "engine/ui/Callbacks.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/Log.h"

namespace ui {

void Guarded(const std::function<void()>& call, const char* what) {
    if (!call) return;
    try {
        call();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, what);
    } catch (...) {
        engine::Log::Error("unknown exception", what);
    }
}

Callbacks::Id Callbacks::Append(Callback callback, bool once) {
    if (!callback) return 0;
    Id id = m_next++;
    m_entries.push_back({id, once, std::make_shared<Callback>(std::move(callback))});
    return id;
}

Callbacks::Id Callbacks::Add(Callback callback) {
    return Append(std::move(callback), false);
}
Callbacks::Id Callbacks::AddOnce(Callback callback) {
    return Append(std::move(callback), true);
}

// The old entries go even when the new callback is empty; the list then ends up empty and the
// result is 0.
Callbacks::Id Callbacks::Set(Callback callback) {
    m_entries.clear();
    return Append(std::move(callback), false);
}

bool Callbacks::Remove(Id id) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    return true;
}

void Callbacks::Clear() {
    m_entries.clear();
}

void Callbacks::Execute() {
    // The copied entries share ownership of their callables, so one that erases itself or clears
    // the list stays alive until it returns. Entries added during the run aren't in the copy and
    // wait for the next Execute.
    std::vector<Entry> snapshot = m_entries;
    for (const Entry& entry : snapshot) {
        // Skip entries removed (or replaced) by an earlier callback of this run.
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [&](const Entry& e) { return e.id == entry.id; });
        if (it == m_entries.end()) continue;
        if (it->once) m_entries.erase(it);
        Guarded(*entry.callback, "ui::Callbacks");
    }
}

}  // namespace ui
