#pragma once
// Ordered callback lists (click lists, finished lists). Executing walks a
// snapshot: a callback may add, remove, clear or replace entries while the
// list runs, and an entry removed before its turn is skipped. Once-entries
// leave the list before they run, so re-adding from inside is safe.

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class Callbacks {
public:
    using Id = int;
    using Callback = std::function<void()>;

    // Appends; an empty callback is ignored (id 0).
    Id Add(Callback callback);
    // Appends an entry that is removed the first time the list runs.
    Id AddOnce(Callback callback);
    // Makes the callback the only entry.
    Id Set(Callback callback);
    // False when no entry has the id.
    bool Remove(Id id);
    void Clear();

    // Runs the entries in order; an escaping exception is logged and the rest
    // still run.
    void Execute();

    bool empty() const { return m_entries.empty(); }
    int size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        Id id;
        bool once;
        std::shared_ptr<Callback> callback;
    };
    Id Append(Callback callback, bool once);
    std::vector<Entry> m_entries;
    Id m_next = 1;
};

// Runs a callback from the toolkit into game code: an escaping exception is
// logged, never passed on.
void Guarded(const std::function<void()>& call, const char* what);

}  // namespace ui
