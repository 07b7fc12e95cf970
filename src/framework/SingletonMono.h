#pragma once
// The base of the scene components that exist once: Instance finds the one
// in the loaded scenes, or makes it on a new object "(singleton) <type>"
// that survives scene loads. Once any T is destroyed, T is quitting for the
// rest of the process and Instance answers none, even if another T exists:
// every caller must tolerate none.

#include <mutex>

#include "engine/core/GameObject.h"
#include "framework/TypeName.h"

namespace game {

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static engine::Ref<T> Instance() {
        // The quitting test comes before the lock.
        if (applicationIsQuitting) return {};
        std::lock_guard guard(_lock);
        if (_cached && !_instance) {
            // The cached component was destroyed: its end-of-frame release
            // has not come yet, but it counts already.
            applicationIsQuitting = true;
            return {};
        }
        if (!_instance) {
            _instance = engine::FindFirstOfType<T>();
            // With two or more in the scenes, the first found is the answer
            // and nothing is made.
            if (engine::FindAllOfType<T>().size() >= 2) return Remember(_instance);
            if (!_instance) {
                auto holder = engine::GameObject::Create("(singleton) " + TypeName<T>());
                engine::DontDestroyOnLoad(holder);
                _instance = holder->template AddComponent<T>();
            }
        }
        return Remember(_instance);
    }

    // Test support: forgets the cached component and the quitting state.
    static void ResetForTests() {
        std::lock_guard guard(_lock);
        _instance = {};
        _cached = false;
        applicationIsQuitting = false;
    }

    // Destroying any T, whatever its subclass does, moves T to quitting.
    ~SingletonMono() override { applicationIsQuitting = true; }

protected:
    SingletonMono() = default;

private:
    static engine::Ref<T> Remember(engine::Ref<T> found) {
        _cached = static_cast<bool>(found);
        return found;
    }

    static inline engine::Ref<T> _instance;
    static inline bool _cached = false;
    // Recursive: a T's Awake may ask for Instance while it is being made.
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace game
