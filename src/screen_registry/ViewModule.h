#pragma once
// A screen: a Module registered with ViewModuleManager under its ViewsName
// entry. The manager builds its root through OnCreate on the first opening
// (again only when the root has been destroyed), then calls OnOpen at every
// opening and OnClose at every closing. Registration subscribes the screen to
// its events, so HandleEvent also runs while the screen is closed or not yet
// built: it must not assume its widgets exist.

#include "engine/core/GameObject.h"
#include "framework/EventSystem.h"

namespace game {

// The two drawing layers, each with its own depth counter.
enum class ViewLayer { VL_BOTTOM = 0, VL_NORMAL = 1 };

// Groups of screens of which only one may be open at a time.
enum class MutexType { NONE_MUTEX = 0, MUTEX_ONE = 1 };

class ViewModule : public Module {
public:
    // Builds the screen (a prebuilt root of the view pool or a copy of a
    // template) and returns its root; none when it cannot be built.
    virtual engine::Ref<engine::GameObject> OnCreate() = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
};

// A screen that shows texts re-applies them all here. It runs when the
// screen is built or opened and, for screens that subscribe to the language
// event, on that event too, so it does nothing while the widgets do not exist.
class ILanguage {
public:
    virtual ~ILanguage() = default;
    virtual void OnLanguageChange() = 0;
};

}  // namespace game
