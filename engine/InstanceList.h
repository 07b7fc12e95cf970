#pragma once
// Every live instance of a component type in creation order: ray casts,
// cameras, particle and audio steps walk these lists, since their order is
// creation order, not tree order. An instance adds itself when constructed
// and leaves when freed; walkers skip dead ones (destroyed this frame).

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class InstanceList {
public:
    static void Add(T* instance) { Storage().push_back(instance); }
    static void Remove(T* instance) {
        auto& items = Storage();
        items.erase(std::remove(items.begin(), items.end(), instance), items.end());
    }
    static const std::vector<T*>& Items() { return Storage(); }
    // A copy, for walkers whose calls may create or free instances.
    static std::vector<T*> Snapshot() { return Storage(); }
    static bool Contains(const T* instance) {
        const auto& items = Storage();
        return std::find(items.begin(), items.end(), instance) != items.end();
    }

private:
    static std::vector<T*>& Storage() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
