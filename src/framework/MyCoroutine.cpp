/*
 * Builds and tears down the runner objects behind the registry. CreateCoroutine makes the root if
 * needed, resolves the type to a group and the key to a runner, builds whichever is missing, and
 * starts the routine there. The destroy calls only look up and create nothing: they destroy the
 * engine objects, then drop the map entries. The root reference and the group map are static, so
 * all callers share them.
 */
#include "framework/MyCoroutine.h"

#include <string>

namespace game::MyCoroutine {

void CoroutineScript::DestroyCoroutine() {
    engine::Destroy(gameObject());
}

CoroutineData::CoroutineData(engine::Ref<engine::GameObject> parent, int type)
    : m_type(type),
      m_parent(parent),
      m_gameObject(engine::GameObject::Create("Coroutine_" + std::to_string(type))) {
    if (m_parent) m_gameObject->transform()->SetParent(m_parent->transform());
}

engine::Ref<CoroutineScript> CoroutineData::GetCoroutineScript(int key) {
    // The lookup inserts an empty entry for a new key, and the reference lets the assignment below
    // fill that same slot. Type 2 with key -1 names its object "Coroutine_2_-1".
    auto& runner = m_coroutinesScript[key];
    if (runner) return runner;
    auto holder =
        engine::GameObject::Create("Coroutine_" + std::to_string(m_type) + "_" + std::to_string(key));
    runner = holder->AddComponent<CoroutineScript>();
    if (m_gameObject) holder->transform()->SetParent(m_gameObject->transform());
    return runner;
}

void CoroutineData::DestroyAllCoroutine() {
    for (auto& [key, runner] : m_coroutinesScript)
        if (runner) runner->DestroyCoroutine();
    m_coroutinesScript.clear();
    if (m_gameObject) engine::Destroy(m_gameObject);
}

void CoroutineManager::CreateParent() {
    if (m_gameObject) return;
    m_gameObject = engine::GameObject::Create("CoroutinesParent");
    engine::DontDestroyOnLoad(m_gameObject);
}

CoroutineData& CoroutineManager::GetCoroutineData(CoroutineType type) {
    auto& group = m_coroutineDatas[static_cast<int>(type)];
    // A group whose object the engine destroyed (with the parent, say) is
    // made again rather than filled with runners that belong nowhere.
    if (!group || !group->m_gameObject)
        group = std::make_unique<CoroutineData>(m_gameObject, static_cast<int>(type));
    return *group;
}

engine::Ref<CoroutineScript> CoroutineManager::GetCoroutineScript(CoroutineType type, int key) {
    return GetCoroutineData(type).GetCoroutineScript(key);
}

engine::RoutineHandle CoroutineManager::CreateCoroutine(CoroutineType type, int key,
                                                        engine::Routine enumerator) {
    // Must come before the lookup: a group built while the root is empty gets no parent and stays
    // outside "CoroutinesParent".
    CreateParent();
    // Routines started under one key share its runner, so destroying that key ends them together.
    return GetCoroutineScript(type, key)->CreateCoroutine(std::move(enumerator));
}

void CoroutineManager::DestroyCoroutine(CoroutineType type, int key) {
    if (!m_gameObject) return;
    auto group = m_coroutineDatas.find(static_cast<int>(type));
    if (group == m_coroutineDatas.end() || !group->second) return;
    auto& runners = group->second->m_coroutinesScript;
    auto runner = runners.find(key);
    if (runner == runners.end() || !runner->second) return;
    runner->second->DestroyCoroutine();
    runners.erase(runner);
}

void CoroutineManager::DestroyCoroutine(CoroutineType type) {
    if (!m_gameObject) return;
    auto group = m_coroutineDatas.find(static_cast<int>(type));
    if (group == m_coroutineDatas.end()) return;
    // Destroy before erasing: dropping the entry alone releases the references but leaves the
    // engine objects alive.
    if (group->second) group->second->DestroyAllCoroutine();
    m_coroutineDatas.erase(group);
}

void CoroutineManager::DestroyAllCoroutine() {
    if (!m_gameObject) return;
    for (auto& [type, group] : m_coroutineDatas)
        if (group) group->DestroyAllCoroutine();
    m_coroutineDatas.clear();
}

}  // namespace game::MyCoroutine
