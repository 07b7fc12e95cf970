/*
 * Opens, closes and orders screens by name, building a root object only when no live one exists.
 * Opening closes the other open members of the screen's mutex group, finds or builds the root,
 * records the open state, assigns panel depths and restacks the roots in z before the screen's
 * OnOpen runs and the open event goes out. Closing moves the root aside and clears the open state
 * before OnClose and the close event. The maps hold this state by name, and m_named repeats what
 * IsOpened needs for ViewsName names, so both must change together.
 */
#include "screen_registry/ViewModuleManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "framework/LocalMessageType.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "screen_registry/XTSPanel.h"

// The view pool has no code of its own: it is registered here, beside the
// manager that every user of the pool links.
ENGINE_COMPONENT(game::ViewPool, "ViewPool") {
    using game::ViewPool;
    type.Field("m_login", &ViewPool::m_login);
    type.Field("m_logoForMove", &ViewPool::m_logoForMove);
    type.Field("m_tab", &ViewPool::m_tab);
    type.Field("m_selectLevelForMove", &ViewPool::m_selectLevelForMove);
    type.Field("m_selectLevelForDontMove", &ViewPool::m_selectLevelForDontMove);
    type.Field("m_prompt", &ViewPool::m_prompt);
    type.Field("m_topView", &ViewPool::m_topView);
    type.Field("m_mainView", &ViewPool::m_mainView);
    type.Field("m_processView", &ViewPool::m_processView);
    type.Field("m_Dialog", &ViewPool::m_Dialog);
    type.Field("m_dialogYes", &ViewPool::m_dialogYes);
    type.Field("m_UnlockView", &ViewPool::m_UnlockView);
    type.Field("m_LevelListViewModule", &ViewPool::m_LevelListViewModule);
    type.Field("m_ResultNormalViewModule", &ViewPool::m_ResultNormalViewModule);
    type.Field("m_ResultCountDownViewModule", &ViewPool::m_ResultCountDownViewModule);
    type.Field("m_PropSelectViewModules", &ViewPool::m_PropSelectViewModules);
}

namespace game {

namespace {
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

// The depth counters start as a copy of the base depths, and m_named gets one slot per ViewsName
// id, because RecordOf and IsOpened index it without a bounds check.
ViewModuleManager::ViewModuleManager()
    : m_currentViewLayerDepth(m_viewLayerBaseDepth), m_named(ViewsName::kCount) {}

ViewModuleManager::NamedRecord* ViewModuleManager::RecordOf(const std::string& viewName) {
    // A copy of a field's text finds the field's own record.
    int id = ViewsName::IdOf(viewName);
    // A negative id means IdOf did not recognise this string, so the text is compared instead and
    // its position in AllNames serves as the id. A name found in neither way has no record and
    // lives in the maps alone.
    if (id < 0) {
        const auto& names = ViewsName::AllNames();
        const auto found = std::find(names.begin(), names.end(), viewName);
        if (found == names.end()) return nullptr;
        id = static_cast<int>(found - names.begin());
    }
    return &m_named[static_cast<size_t>(id)];
}

void ViewModuleManager::SetUIRoot(engine::Ref<engine::GameObject> root) {
    m_UIRoot = root;
    m_uicamera = {};
    if (root && root->transform()->childCount() > 0)
        m_uicamera = root->transform()->GetChild(0)->gameObject()->GetComponent<ui::EventCamera>();
}

void ViewModuleManager::SetUIRootActive(bool active) {
    if (!m_UIRoot) return;
    if (m_uicamera) m_uicamera->gameObject()->SetActive(active);
}

void ViewModuleManager::RegisterViewModule(std::shared_ptr<ViewModule> view, ViewLayer viewLayer,
                                           MutexType mutexType) {
    if (!view) return;
    // Copied before the view is moved into the handle, since the layer list still needs it
    // afterwards.
    const std::string name = view->GetName();
    RegisterByName(ViewHandle(std::move(view)), name, mutexType);
    auto& layer = m_viewLayers[viewLayer];
    layer.push_back(name);
}

void ViewModuleManager::RegisterByName(ViewHandle handle, const std::string& name, MutexType mutexType) {
    // The raw pointer is read before the handle moves into the registry, because the subscription
    // comes last. The record takes its copy before that move too; its open and built flags are
    // left as they were.
    ViewModule* view = handle.get();
    if (NamedRecord* record = RecordOf(name)) record->view = handle;
    Register(name, std::move(handle));
    view->SubscribeEvents(Singleton<EventSystem>::GetSingleton());
    if (mutexType != MutexType::NONE_MUTEX) mutexPanelDic[mutexType].push_back(name);
}

void ViewModuleManager::UnRegisterViewModule(ViewModule& view) {
    // Copied first: dropping the handles below may destroy the view.
    const std::string name = view.GetName();
    if (NamedRecord* record = RecordOf(name)) record->view = {};
    UnRegister(name);
}

engine::Ref<engine::GameObject> ViewModuleManager::LiveRoot(const std::string& viewName) const {
    // The entry of a destroyed root stays in the map, but its handle tests false, so callers treat
    // it like a root that was never built.
    auto found = m_panelRoots.find(viewName);
    return found == m_panelRoots.end() ? engine::Ref<engine::GameObject>() : found->second;
}

void ViewModuleManager::OpenView(const std::string& viewName) {
    if (QvLog::LOG_OPEN_UI) engine::Log::Error(" open ui " + viewName);
    // A copy: the screen stays alive while it runs, whatever it registers.
    ViewHandle view = GetByKey(viewName);
    if (!view) return;

    // The first group holding the name closes its other open members.
    for (const auto& [type, members] : mutexPanelDic) {
        if (!Contains(members, viewName)) continue;
        // Iterates over a copy, because closing a screen runs observers that may register another
        // one and grow this list.
        for (const std::string& other : std::vector<std::string>(members))
            if (other != viewName && IsOpened(other)) CloseView(other);
        break;
    }

    engine::Ref<engine::GameObject> root = LiveRoot(viewName);
    if (!root) {
        root = view->OnCreate();
        // A failed build leaves the screen unopened, with no depth, OnOpen or event, but the group
        // members closed above stay closed.
        if (!root) {
            engine::Log::Error("ViewModuleManager: " + viewName + " built no root");
            return;
        }
        m_panelRoots[viewName] = root;
        if (NamedRecord* record = RecordOf(viewName)) record->built = true;
        if (m_UIRoot) root->transform()->SetParent(m_UIRoot->transform(), true);
        root->transform()->SetLocalScale(engine::Vector3::one());
    }
    // The open state is set before any callback, so the listener, OnOpen and the event's observers
    // already find this screen open.
    m_viewStates[viewName] = true;
    if (NamedRecord* record = RecordOf(viewName)) record->open = true;
    // The number only grows, so reopening a screen makes it the latest again, which FrontView
    // relies on.
    m_openedAt[viewName] = ++m_openings;
    AssignDepths(viewName, root);
    if (auto component = view.component()) component->enabled = true;
    StackInZ(root);
    if (OpenedListener) OpenedListener(viewName);
    view->OnOpen();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_OPEN_VIEW, viewName));
}

ViewLayer ViewModuleManager::LayerOf(const std::string& viewName) const {
    for (const auto& [layer, names] : m_viewLayers)
        if (Contains(names, viewName)) return layer;
    return ViewLayer::VL_NORMAL;
}

void ViewModuleManager::AssignDepths(const std::string& viewName, engine::Ref<engine::GameObject> root) {
    int& counter = m_currentViewLayerDepth[LayerOf(viewName)];
    const int base = counter + 1;
    // The counter never goes back: a screen of negative depths only takes
    // the one step.
    int largest = 0;
    // Depths are computed from the initial depth, not the current one, so repeated openings do not
    // add up. With the normal counter at 10000, panels of initial depth 0 and 5 get 10001 and
    // 10006; the counter ends at 10006 and the next screen starts at 10007.
    for (const auto& panel : root->GetComponentsInChildren<ui::Panel>(true)) {
        const int initial = panel->initialDepth();
        panel->depth = base + initial;
        largest = std::max(largest, initial);
        if (auto* tap = dynamic_cast<XTSPanel*>(panel.get())) {
            tap->setViewModuleName(viewName);
            if (tap->m_isTip) m_tips.push_back(viewName);
        }
    }
    counter = base + largest;
}

void ViewModuleManager::StackInZ(engine::Ref<engine::GameObject> opened) {
    // Open roots move one step per opening: after A, B and C open in turn, A stands at z 200, B at
    // 100 and C at 0. Closed roots are skipped and keep their place out of view.
    for (const auto& [name, open] : m_viewStates) {
        if (!open) continue;
        auto root = LiveRoot(name);
        if (!root) continue;
        auto transform = root->transform();
        if (transform->localPosition().z >= m_positionMaxDepth.z)
            transform->SetLocalPosition(m_positionMaxDepth);
        else
            transform->SetLocalPosition(transform->localPosition() + m_positionDepth);
    }
    // The opened screen is already marked open, so the loop pushed its root back as well; setting
    // the position last brings it to the front.
    opened->transform()->SetLocalPosition(m_openPosition);
}

void ViewModuleManager::CloseView(const std::string& viewName) {
    if (QvLog::LOG_OPEN_UI) engine::Log::Error("关闭" + viewName);
    ViewHandle view = GetByKey(viewName);
    if (!view) return;
    engine::Ref<engine::GameObject> root = LiveRoot(viewName);
    // A screen without a live root stops here, so neither its OnClose nor the close event runs.
    if (!root) return;
    root->transform()->SetLocalPosition(m_closePosition);
    // Cleared before OnClose, so a screen that destroys its own root there is already recorded as
    // closed, and observers of the event read it as closed.
    m_viewStates[viewName] = false;
    if (NamedRecord* record = RecordOf(viewName)) record->open = false;
    view->OnClose();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_CLOSE_VIEW, viewName));
    // Runs last, so the component is not disabled until OnClose and the observers are done. The
    // handle is asked again because those calls may have destroyed the component.
    if (auto component = view.component()) {
        auto flag = m_monobehaviorViewDeactiveWhenClose.find(viewName);
        component->enabled = flag == m_monobehaviorViewDeactiveWhenClose.end() || !flag->second;
    }
}

void ViewModuleManager::ToggleView(const std::string& viewName) {
    if (!GetByKey(viewName)) return;
    auto root = LiveRoot(viewName);
    if (root && root->activeInHierarchy())
        CloseView(viewName);
    else
        OpenView(viewName);
}

void ViewModuleManager::CloseAllView() {
    // A copy of the names: the close event's observers may register screens.
    std::vector<std::string> names;
    for (const auto& entry : m_registed) names.push_back(entry.first);
    // Each name is checked at its turn, since closing one screen may have closed or opened others
    // through its observers.
    for (const std::string& name : names)
        if (IsOpened(name)) CloseView(name);
    // The next normal screen starts again from depth 10001.
    m_currentViewLayerDepth = m_viewLayerBaseDepth;
}

void ViewModuleManager::CloseAllTips() {
    // The copy keeps the loop valid when an observer opens a tip screen, which appends to m_tips.
    for (const std::string& name : std::vector<std::string>(m_tips)) CloseView(name);
}

bool ViewModuleManager::IsOpened(const std::string& viewName) const {
    // Unlike RecordOf, this does not fall back to comparing text: a copied name gets a negative id
    // and is answered from the maps below.
    if (const int id = ViewsName::IdOf(viewName); id >= 0) {
        const NamedRecord& record = m_named[static_cast<size_t>(id)];
        return record.open && record.built && record.view;
    }
    // The open state first: most screens asked about are closed, and the
    // registry is searched in turn.
    auto state = m_viewStates.find(viewName);
    if (state == m_viewStates.end() || !state->second) return false;
    // The presence of the entry counts, not whether the root is alive, which matches the built
    // flag of the records.
    return m_panelRoots.contains(viewName) && GetByKey(viewName);
}

std::string ViewModuleManager::FrontView() const {
    std::string front;
    // Openings are numbered from 1, so 0 lies below every recorded one. If A opened as 1, B as 2
    // and B has since closed, B is passed over and A is returned.
    uint64_t latest = 0;
    for (const auto& [name, openedAt] : m_openedAt)
        if (openedAt > latest && IsOpened(name)) {
            front = name;
            latest = openedAt;
        }
    return front;
}

engine::Ref<engine::GameObject> ViewModuleManager::GetViewGameObject(const std::string& viewName) const {
    return LiveRoot(viewName);
}

// Drops the handles without destroying the root objects. m_openings keeps counting, which does no
// harm because only the order of the numbers matters.
void ViewModuleManager::Clear() {
    m_registed.clear();
    m_UIRoot = {};
    m_uicamera = {};
    m_viewPool = {};
    m_panelRoots.clear();
    m_viewStates.clear();
    m_openedAt.clear();
    m_monobehaviorViewDeactiveWhenClose.clear();
    mutexPanelDic.clear();
    m_viewLayers.clear();
    m_currentViewLayerDepth = m_viewLayerBaseDepth;
    m_tips.clear();
    // Resets the records but keeps one slot per id, as the unchecked indexing requires.
    m_named.assign(ViewsName::kCount, {});
}

}  // namespace game
