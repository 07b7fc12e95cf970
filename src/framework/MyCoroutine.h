#pragma once
// The routine registry of the loaders: every (type, key) pair gets its own
// runner on its own object "Coroutine_<type>_<key>", grouped under one object
// "Coroutine_<type>" per type, all under "CoroutinesParent", which survives
// scene loads. A loader stops one load by key, or every load of a type.

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace game::MyCoroutine {

enum class CoroutineType { UI = 1, WWW = 2, Resources = 3, AssetBundle = 4 };
enum class CoroutineWWWType { Default = 0, Thumbnails = -1, HttpLoad = -2 };
enum class CoroutineResourcesType { Default = 0 };
enum class CoroutineAssetBundleType { Default = 0 };
enum class CoroutineUIType {};

class CoroutineScript : public engine::Behaviour {
public:
    engine::RoutineHandle CreateCoroutine(engine::Routine routine) {
        return StartRoutine(std::move(routine));
    }
    // Destroys the runner's whole object, which ends its routines.
    void DestroyCoroutine();
};

// One group per routine type.
class CoroutineData {
public:
    int m_type;
    engine::Ref<engine::GameObject> m_parent;
    engine::Ref<engine::GameObject> m_gameObject;
    std::map<int, engine::Ref<CoroutineScript>> m_coroutinesScript;

    // Makes the group's object "Coroutine_<type>" under the parent.
    CoroutineData(engine::Ref<engine::GameObject> parent, int type);

    // The key's runner, made again when missing or destroyed.
    engine::Ref<CoroutineScript> GetCoroutineScript(int key);
    // Destroys every runner's object, then the group's own.
    void DestroyAllCoroutine();
};

class CoroutineManager {
public:
    static engine::RoutineHandle CreateCoroutine(CoroutineType type, int key, engine::Routine enumerator);
    static void DestroyCoroutine(CoroutineType type, int key);
    static void DestroyCoroutine(CoroutineType type);
    // Every group; the parent object stays.
    static void DestroyAllCoroutine();
    static void CreateParent();
    static engine::Ref<CoroutineScript> GetCoroutineScript(CoroutineType type, int key);
    static CoroutineData& GetCoroutineData(CoroutineType type);

private:
    static inline engine::Ref<engine::GameObject> m_gameObject;
    static inline std::map<int, std::unique_ptr<CoroutineData>> m_coroutineDatas;
};

}  // namespace game::MyCoroutine
