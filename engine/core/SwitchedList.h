#pragma once
// The components of one kind that are on (active and enabled, not
// destroyed), in the order they were made: what the drawing, the cameras and
// the particles walk every frame instead of every object of the scene. An
// item tells the list when it is made and freed, and the scene tells it when
// the item comes on or goes off (Behaviour::ListenToSwitches).
//
// Switching costs constant time: an item that comes on waits in a list of
// its own, and one that goes off is only marked; the next reading of the
// items merges the newcomers in by their making order and drops those that
// went off, in one pass. Room for every item made is kept, so switching
// never allocates.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The place an item keeps for its list.
struct SwitchedPlace {
    static constexpr std::size_t kOut = static_cast<std::size_t>(-1);
    std::uint64_t serial = 0;  // making order
    std::size_t slot = kOut;   // in the merged items or the newcomers
    bool merged = false;
    bool on = false;
};

template <class T, SwitchedPlace T::*Place>
class SwitchedList {
public:
    static void Made(T* item) {
        State& s = state();
        (item->*Place).serial = ++s.made;
        ++s.live;
        s.items.reserve(s.live);
        s.newcomers.reserve(s.live);
        s.spare.reserve(s.live);
    }
    static void Gone(T* item) {
        State& s = state();
        SwitchedPlace& place = item->*Place;
        if (place.slot != SwitchedPlace::kOut) {
            (place.merged ? s.items : s.newcomers)[place.slot] = nullptr;
            s.changed = true;
        }
        place.slot = SwitchedPlace::kOut;
        place.on = false;
        if (s.live > 0) --s.live;
    }
    static void Switch(T* item, bool on) {
        State& s = state();
        SwitchedPlace& place = item->*Place;
        if (place.on == on) return;
        place.on = on;
        s.changed = true;
        if (on && place.slot == SwitchedPlace::kOut) {
            place.slot = s.newcomers.size();
            place.merged = false;
            s.newcomers.push_back(item);
        }
    }

    // The items that are on, in making order. Switching an item while the
    // list is walked leaves the list as it is until the next reading; an
    // item freed meanwhile reads as null.
    static const std::vector<T*>& Items() {
        State& s = state();
        if (s.changed) Merge(s);
        return s.items;
    }

private:
    struct State {
        std::vector<T*> items, newcomers, spare;
        std::uint64_t made = 0;
        std::size_t live = 0;
        bool changed = false;
    };
    static State& state() {
        // Never destroyed, as the scene's state: items may still go at exit.
        static auto* s = new State;
        return *s;
    }
    static std::uint64_t SerialOf(const T* item) { return (item->*Place).serial; }

    static void Merge(State& s) {
        auto& added = s.newcomers;
        // Newcomers switched off again before this reading leave at once.
        std::erase_if(added, [](T* item) {
            if (item && (item->*Place).on) return false;
            if (item) (item->*Place).slot = SwitchedPlace::kOut;
            return true;
        });
        std::sort(added.begin(), added.end(),
                  [](const T* a, const T* b) { return SerialOf(a) < SerialOf(b); });
        auto& out = s.spare;
        out.clear();
        auto keep = [&](T* item) {
            SwitchedPlace& place = item->*Place;
            place.slot = out.size();
            place.merged = true;
            out.push_back(item);
        };
        size_t next = 0;
        for (T* item : s.items) {
            if (!item) continue;
            if (!(item->*Place).on) {
                (item->*Place).slot = SwitchedPlace::kOut;
                continue;
            }
            while (next < added.size() && SerialOf(added[next]) < SerialOf(item)) keep(added[next++]);
            keep(item);
        }
        while (next < added.size()) keep(added[next++]);
        added.clear();
        s.items.swap(out);
        s.changed = false;
    }
};

}  // namespace engine
