/*
 * Builds a store screen's root and its name lookup, then lets screens attach clicks and lay out
 * grids through that lookup. Create always hands back a root, from the template or empty, and the
 * helpers skip names the lookup lacks, so callers need no checks of their own.
 */
#include "screens/store/StoreScreen.h"

#include <set>

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"

namespace game::StoreScreen {

Built Create(std::string_view screenName, std::string_view templateName) {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    auto uiRoot = views.GetUIRoot();
    const std::string path = "Prefab/UI/" + std::string(templateName);
    Built built;
    if (auto source = ResourcesManager::Load<engine::Template>(path)) {
        built.root =
            engine::Instantiate(source, uiRoot ? uiRoot->transform() : engine::Ref<engine::Transform>());
    } else {
        // Kept between calls, so reopening a screen does not log again; keyed by screen, so two
        // screens lacking the same template are each reported.
        static std::set<std::string, std::less<>> told;
        if (told.insert(std::string(screenName)).second)
            Debuger::LogError("StoreScreen: no template " + path + "; " + std::string(screenName) +
                              " opens without widgets");
    }
    // Tested apart from the load, so an instantiation that yields nothing also ends in an empty
    // root.
    if (!built.root)
        built.root = engine::GameObject::Create(
            std::string(screenName), uiRoot ? uiRoot->transform() : engine::Ref<engine::Transform>());
    built.root->name = std::string(screenName);
    if (uiRoot) built.root->layer = uiRoot->layer;
    // Parked at the closed position, so a freshly built screen is not in view before it is opened.
    built.root->transform()->SetLocalPosition(ViewModuleManager::m_closePosition);
    built.objects = ViewTools::CollectAllGameObjects(built.root);
    return built;
}

void OnClick(const ViewTools::GameObjectsByName& objects, std::string_view name,
             std::function<void()> click) {
    auto found = objects.find(name);
    if (found == objects.end() || !found->second) return;
    ViewTools::subscribeButtonEvent(found->second, std::move(click));
}

void LayOut(const ViewTools::GameObjectsByName& objects, std::string_view grid) {
    if (auto found = Find<ui::Grid>(objects, grid)) found->Reposition();
}

}  // namespace game::StoreScreen
