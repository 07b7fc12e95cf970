#pragma once
// Every live instance of a component type in creation order: ray casts,
// cameras, particle and audio steps walk these lists, since their order is
// creation order, not tree order. An instance adds itself when constructed
// and leaves when freed; walkers skip dead ones (destroyed this frame).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class InstanceList {
public:
    static void Add(T* instance) { Storage().push_back(instance); }
    static void Remove(T* instance) {
        auto& items = Storage();
        items.erase(std::remove(items.begin(), items.end(), instance), items.end());
        ++Removals();
    }
    static const std::vector<T*>& Items() { return Storage(); }
    // A copy, for walkers whose calls may create or free instances.
    static std::vector<T*> Snapshot() { return Storage(); }
    static bool Contains(const T* instance) {
        const auto& items = Storage();
        return std::find(items.begin(), items.end(), instance) != items.end();
    }
    // Calls f on every instance listed when the walk begins that is still
    // listed when its turn comes, for walkers whose calls may create or free
    // instances; the same as walking a Snapshot, without making one each time.
    template <class F>
    static void ForEachListed(F&& f) {
        auto& buffers = Buffers();
        size_t depth = Depth()++;
        struct Leave {
            ~Leave() { --Depth(); }
        } leave;
        if (depth == buffers.size()) buffers.push_back(std::make_unique<std::vector<T*>>());
        std::vector<T*>& walk = *buffers[depth];
        walk.assign(Storage().begin(), Storage().end());
        const std::uint64_t removals = Removals();
        for (T* instance : walk)
            if (Removals() == removals || Contains(instance)) f(instance);
    }

private:
    static std::uint64_t& Removals() {
        static std::uint64_t count = 0;
        return count;
    }
    // One reused list per level of walks inside walks.
    static std::vector<std::unique_ptr<std::vector<T*>>>& Buffers() {
        static std::vector<std::unique_ptr<std::vector<T*>>> buffers;
        return buffers;
    }
    static size_t& Depth() {
        static size_t depth = 0;
        return depth;
    }
    static std::vector<T*>& Storage() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
