/*
 * Keeps one runner component per slot on a shared holder object and starts or stops routines
 * through it. The holder and the runners are created on first use and again after the engine has
 * destroyed them, so callers need no setup.
 */
#include "framework/CoroutineManager.h"

namespace game {

engine::RoutineHandle CoroutineScript::CreateCoroutine(CoroutineManagerType type, engine::Routine routine) {
    m_type = type;
    return StartRoutine(std::move(routine));
}

void CoroutineScript::DestroyCoroutine() {
    // Stopped explicitly because the component itself lives on until the end of the frame.
    StopAllRoutines();
    engine::Destroy(engine::Ref<CoroutineScript>(this));
}

engine::RoutineHandle CoroutineManager::CreateCoroutine(CoroutineManagerType index,
                                                        engine::Routine enumerator) {
    // The holder or a runner may have been destroyed by the engine (a reset,
    // a stray Destroy): the handles then read none and are made again.
    if (!m_target) {
        m_target = engine::GameObject::Create("CoroutineManager");
        engine::DontDestroyOnLoad(m_target);
    }
    // Taken by reference, so a runner added on the next line is stored in the map at once.
    auto& runner = m_dic[index];
    if (!runner) runner = m_target->AddComponent<CoroutineScript>();
    return runner->CreateCoroutine(index, std::move(enumerator));
}

void CoroutineManager::DestroyCoroutine(CoroutineManagerType index) {
    auto found = m_dic.find(index);
    if (found == m_dic.end()) return;
    const auto runner = found->second;
    // The slot is freed before its runner is destroyed, so a later start gets a new runner and not
    // the dying one.
    m_dic.erase(found);
    if (runner) runner->DestroyCoroutine();
}

void CoroutineManager::DestroyCoroutine(const std::vector<CoroutineManagerType>& indexs) {
    for (CoroutineManagerType index : indexs) DestroyCoroutine(index);
}

void CoroutineManager::DestroyAllCoroutine() {
    // The map is emptied first and the loop works on the moved copy, so it does not depend on
    // m_dic staying unchanged.
    auto runners = std::move(m_dic);
    m_dic.clear();
    for (auto& [index, runner] : runners)
        if (runner) runner->DestroyCoroutine();
}

bool CoroutineManager::ContainsCoroutine(CoroutineManagerType index) {
    auto found = m_dic.find(index);
    return found != m_dic.end() && found->second;
}

}  // namespace game
