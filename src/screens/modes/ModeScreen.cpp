/*
 * Builds a screen's objects from its template on opening and releases them on closing. Whether it
 * is open is not stored here: the view manager is asked by screen name.
 */
#include "screens/modes/ModeScreen.h"

#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/store/StoreScreen.h"

namespace game {

engine::Ref<engine::GameObject> ModeScreen::OnCreate() {
    mGo = StoreScreen::Create(m_name, m_template).root;
    mWidgets = ModeWidgets(mGo);
    return mGo;
}

void ModeScreen::OnClose() {
    mWidgets = ModeWidgets();
    // The root is destroyed before its template leaves the cache.
    if (mGo) engine::Destroy(mGo);
    mGo = {};
    ResourcesManager::Unload({TemplatePath()});
    ResourcesManager::UnloadUnusedAssets();
}

bool ModeScreen::IsOpen() const {
    return Singleton<ViewModuleManager>::GetSingleton().IsOpened(m_name);
}

void ModeScreen::Close() {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(m_name);
}

}  // namespace game
