/*
 * Builds the placeholder root of a pending screen, parented to the UI root and put on the same
 * layer as that root.
 */
#include "launcher/PendingModules.h"

#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"

namespace game {

engine::Ref<engine::GameObject> PendingViewModule::OnCreate() {
    auto uiRoot = Singleton<ViewModuleManager>::GetSingleton().GetUIRoot();
    if (!uiRoot) return {};
    auto root = engine::GameObject::Create(m_name, uiRoot->transform());
    root->layer = uiRoot->layer;
    return root;
}

}  // namespace game
