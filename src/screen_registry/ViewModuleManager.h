#pragma once
// The screens by name. A screen's root is built on its first opening and kept
// for the rest of the process: closing moves it far out of view instead of
// destroying it, opening moves it back in front. Every opening gives the
// screen's panels drawing depths above everything opened before (one counter
// per layer) and pushes the other open screens back in z, so the newest
// screen is in front. A screen may destroy its own root (in its OnClose, say):
// the engine's handles read as none at once, although the object is freed at
// the end of the frame, so the next opening finds the root gone and builds a
// fresh one, in the same frame too.
//
// Everything runs on the main thread. Closing raises the close event at once;
// its observers may open and close other screens from there.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventCamera.h"
#include "framework/Debuger.h"
#include "framework/RegisterAble.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewPool.h"
#include "screen_registry/ViewsName.h"

namespace game {

// A registered screen: a plain object the registry owns, or a component on
// the UI root (read as none once it is destroyed).
class ViewHandle {
public:
    ViewHandle() = default;
    explicit ViewHandle(std::shared_ptr<ViewModule> view) : m_owned(std::move(view)) {}
    ViewHandle(engine::Ref<engine::Behaviour> component, ViewModule* view)
        : m_component(component), m_view(view) {}

    ViewModule* get() const {
        if (m_owned) return m_owned.get();
        return m_component ? m_view : nullptr;
    }
    ViewModule* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The component of a screen registered as one; none otherwise.
    engine::Ref<engine::Behaviour> component() const { return m_component; }

private:
    std::shared_ptr<ViewModule> m_owned;
    engine::Ref<engine::Behaviour> m_component;
    ViewModule* m_view = nullptr;
};

class ViewModuleManager : public RegisterAble<std::string, ViewHandle> {
public:
    ViewModuleManager();

    // Keeps the root and takes the UI camera from its first child.
    void SetUIRoot(engine::Ref<engine::GameObject> root);
    engine::Ref<engine::GameObject> GetUIRoot() const { return m_UIRoot; }
    // Shows or hides the UI camera's object; nothing without a UI root.
    void SetUIRootActive(bool active);
    void SetViewPool(engine::Ref<ViewPool> viewPool) { m_viewPool = viewPool; }
    engine::Ref<ViewPool> GetViewPool() const { return m_viewPool; }

    // Registers the screen under its GetName (replacing an earlier one of
    // that name), subscribes it to its events, records its layer and adds it
    // to the mutex group (none for NONE_MUTEX).
    void RegisterViewModule(std::shared_ptr<ViewModule> view, ViewLayer viewLayer = ViewLayer::VL_NORMAL,
                            MutexType mutexType = MutexType::NONE_MUTEX);
    // A screen that is a component: added to the UI root object (disabled at
    // once when deactiveWhenClose), registered and subscribed as above, with
    // no layer recorded (so it counts as VL_NORMAL). While closed it is
    // disabled when deactiveWhenClose, enabled otherwise; opening enables it.
    template <class T>
    engine::Ref<T> RegisterViewModule(bool deactiveWhenClose, MutexType mutexType = MutexType::NONE_MUTEX);
    // Forgets the name only: its root, open flag and subscriptions stay.
    void UnRegisterViewModule(ViewModule& view);

    // Builds the screen when it has no live root, marks it open, gives its
    // panels new depths, brings it to the front and calls its OnOpen. An open
    // screen opened again runs all of it again. Unregistered names do nothing.
    void OpenView(const std::string& viewName);
    // Moves a built screen's root out of view, marks it closed, calls its
    // OnClose and raises the close event with its name (again when it was
    // already closed). Nothing for an unregistered name or a missing root.
    void CloseView(const std::string& viewName);
    // Closes the screen when its root exists and is active in the scene
    // (a closed root moved aside still is), else opens it.
    void ToggleView(const std::string& viewName);
    // Closes every open screen in registration order, then restarts the
    // depth counters at their base depths.
    void CloseAllView();
    // Closes every screen listed as a tip screen, in list order.
    void CloseAllTips();

    // Open, built and registered. A name that is one of ViewsName's fields
    // is answered from its record, without a search.
    bool IsOpened(const std::string& viewName) const;
    // The open screen in front (nearest in z, so the one opened last of
    // those still open); empty when none is open.
    std::string FrontView() const;
    // Told the name of every screen that opens, as it opens (before its
    // OnOpen); the desktop launcher lists them. Nothing when empty.
    static inline std::function<void(const std::string& viewName)> OpenedListener;
    // The registered screen as a T, or null (unregistered, or not a T).
    template <class T>
    T* GetViewModule(const std::string& viewName) const {
        return dynamic_cast<T*>(GetByKey(viewName).get());
    }
    // The screen's built root, or none when it was never built.
    engine::Ref<engine::GameObject> GetViewGameObject(const std::string& viewName) const;

    // Forgets every screen and every record of their roots, layers, groups
    // and depths (tests).
    void Clear();

    // Local positions of the front-most open root, of a closed root, the step
    // by which an open root is pushed back, and the farthest it goes.
    static inline const engine::Vector3 m_openPosition{0, 0, 0};
    static inline const engine::Vector3 m_closePosition{100000, 0, 0};
    static inline const engine::Vector3 m_positionDepth{0, 0, 100};
    static inline const engine::Vector3 m_positionMaxDepth{0, 0, 3000};
    // Each layer's first depth.
    static inline const std::map<ViewLayer, int> m_viewLayerBaseDepth{{ViewLayer::VL_BOTTOM, 1},
                                                                      {ViewLayer::VL_NORMAL, 10000}};

private:
    void RegisterByName(ViewHandle handle, const std::string& name, MutexType mutexType);
    ViewLayer LayerOf(const std::string& viewName) const;
    // Gives every panel under the root (inactive ones too) the depth
    // counter + 1 + its initial depth, tells the tap-to-close panels their
    // screen, lists tip screens, and moves the counter past the screen.
    void AssignDepths(const std::string& viewName, engine::Ref<engine::GameObject> root);
    // Pushes every open root back one step (at the farthest, straight to it)
    // and puts the opened root in front.
    void StackInZ(engine::Ref<engine::GameObject> opened);
    engine::Ref<engine::GameObject> LiveRoot(const std::string& viewName) const;
    // What IsOpened reads of a screen named by a ViewsName field, kept as the
    // maps and the registry change; none for other names.
    struct NamedRecord {
        ViewHandle view;
        bool open = false;
        bool built = false;
    };
    NamedRecord* RecordOf(const std::string& viewName);

    engine::Ref<engine::GameObject> m_UIRoot;
    engine::Ref<ui::EventCamera> m_uicamera;
    engine::Ref<ViewPool> m_viewPool;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> m_panelRoots;
    std::map<std::string, bool, std::less<>> m_viewStates;
    // When each screen last opened, counted in openings.
    std::map<std::string, uint64_t, std::less<>> m_openedAt;
    uint64_t m_openings = 0;
    std::map<std::string, bool, std::less<>> m_monobehaviorViewDeactiveWhenClose;
    std::map<MutexType, std::vector<std::string>> mutexPanelDic;
    std::map<ViewLayer, std::vector<std::string>> m_viewLayers;
    std::map<ViewLayer, int> m_currentViewLayerDepth;
    std::vector<std::string> m_tips;
    std::vector<NamedRecord> m_named;
};

template <class T>
engine::Ref<T> ViewModuleManager::RegisterViewModule(bool deactiveWhenClose, MutexType mutexType) {
    static_assert(std::is_base_of_v<engine::Behaviour, T> && std::is_base_of_v<ViewModule, T>,
                  "a screen registered as a component is a Behaviour and a ViewModule");
    if (!m_UIRoot) {
        Debuger::LogError("ViewModuleManager: no UI root to carry a screen component");
        return {};
    }
    engine::Ref<T> component = m_UIRoot->AddComponent<T>();
    if (!component) return {};
    if (deactiveWhenClose) component->enabled = false;
    ViewModule* view = component.get();
    const std::string name = view->GetName();
    m_monobehaviorViewDeactiveWhenClose[name] = deactiveWhenClose;
    RegisterByName(ViewHandle(engine::Ref<engine::Behaviour>(component), view), name, mutexType);
    return component;
}

// The one screen registry, for the code that opens and closes screens.
inline ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetSingleton();
}

}  // namespace game
