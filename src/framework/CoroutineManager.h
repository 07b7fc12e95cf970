#pragma once
// Timed routines in named slots: a screen can stop, say, the daily-reward
// countdown by its slot from anywhere, without keeping a handle. Each slot
// has one runner component; any number of routines may run on it, and
// stopping the slot stops them all at once. The runners sit on one object,
// "CoroutineManager", that survives scene loads.

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "framework/CoroutineManagerType.h"

namespace game {

class CoroutineScript : public engine::Behaviour {
public:
    CoroutineManagerType m_type{};

    engine::RoutineHandle CreateCoroutine(CoroutineManagerType type, engine::Routine routine);
    // Stops every routine on this runner now; the component goes at the end
    // of the frame. A routine that stops its own slot runs on to its next wait.
    void DestroyCoroutine();
};

class CoroutineManager {
public:
    // Runs the routine up to its first wait before returning.
    static engine::RoutineHandle CreateCoroutine(CoroutineManagerType index, engine::Routine enumerator);
    static void DestroyCoroutine(CoroutineManagerType index);
    static void DestroyCoroutine(const std::vector<CoroutineManagerType>& indexs);
    // Every slot; the holder object stays.
    static void DestroyAllCoroutine();
    // Whether the slot has a runner: started and not destroyed since, whether
    // or not a routine still runs on it.
    static bool ContainsCoroutine(CoroutineManagerType index);

private:
    static inline engine::Ref<engine::GameObject> m_target;
    static inline std::map<CoroutineManagerType, engine::Ref<CoroutineScript>> m_dic;
};

}  // namespace game
