// The launcher's scene: what the first scene of the game holds.

#include <filesystem>
#include <string>

#include "config/LocalModelManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/ui/Root.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/GameType.h"
#include "framework/Singleton.h"
#include "launcher/GameApp.h"
#include "launcher/GameLaunger.h"
#include "run/GameManager.h"
#include "scene_switcher/SceneSwitcher.h"
#include "scenery/MidgroundManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewPool.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "services/bridge/NativeUtils.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"

namespace game {

namespace {
// The game side's objects, made when a world starts and destroyed when the
// menu comes back.
constexpr const char* kGameSideTemplate = "Prefab/Game/GameScene";
constexpr const char* kGameSideName = "GameScene";
constexpr const char* kMaterialManagerTemplate = "Prefab/Game/MaterialManager";

engine::Ref<engine::GameObject> Prebuilt(const std::string& name, const engine::Ref<ui::Root>& uiRoot) {
    auto source = engine::Resources::Load<engine::Template>("Prefab/UI/" + name);
    if (!source) {
        Debuger::LogError("GameLaunger: the screen template Prefab/UI/" + name + " is missing");
        return {};
    }
    auto copy = engine::Instantiate(source, uiRoot->transform());
    if (!copy) return copy;
    copy->name = name;
    // Parked where a closed screen stands until it is opened, so that a
    // screen never opened neither shows nor catches touches.
    copy->transform()->SetLocalPosition(ViewModuleManager::m_closePosition);
    return copy;
}
}  // namespace

int GameApp::RegisterLauncherScene() {
    return engine::SceneManager::AddScene(kLauncherScene, [] { BuildLauncherScene(); });
}

void GameApp::BuildLauncherScene() {
    InstallLibraries();
    // The config tables are content the build writes into its generated
    // resource folder; without them there are none.
    if (std::filesystem::is_directory(engine::Resources::Locate("Base/ExcelData")))
        Singleton<LocalModelManager>::GetSingleton().LoadAll();
    else
        Debuger::LogError("GameLaunger: no config tables (Base/ExcelData) in the resource folders");
    NativeUtils::Instance();

    auto camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();

    // The process-wide managers of the track, the materials and the scenery,
    // which the loading and the run find as they start.
    engine::GameObject::Create("BufferManager")->AddComponent<BufferManager>();
    // The material manager comes with the content (its master materials and
    // world pictures); without the template it has none of them.
    if (!SceneSwitcher::CreateFromResource(kMaterialManagerTemplate)) {
        Debuger::LogError(std::string("GameLaunger: no template ") + kMaterialManagerTemplate +
                          "; the materials have no content");
        engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
    }
    engine::GameObject::Create("MidgroundManager")->AddComponent<MidgroundManager>();

    auto uiRoot = ui::Root::Create();
    auto poolObject = engine::GameObject::Create("ViewPool");
    auto pool = poolObject->AddComponent<ViewPool>();
    pool->m_Dialog = Prebuilt("DialogUI", uiRoot);
    pool->m_dialogYes = Prebuilt("DialogYesUI", uiRoot);
    pool->m_processView = Prebuilt("ProcessingUI", uiRoot);
    pool->m_ResultCountDownViewModule = Prebuilt("ResultCountDownUI", uiRoot);
    pool->m_topView = Prebuilt("TopUI", uiRoot);
    pool->m_prompt = Prebuilt("PromptUI", uiRoot);
    pool->m_mainView = Prebuilt("MainUI", uiRoot);
    pool->m_ResultNormalViewModule = Prebuilt("ResultNormalUI", uiRoot);
    pool->m_UnlockView = Prebuilt("UnlockUI", uiRoot);
    LoginViewModule::PlaceMenuRoots(*pool, uiRoot->transform());

    auto switcherObject = engine::GameObject::Create("SceneSwitcher");
    auto switcher = switcherObject->AddComponent<SceneSwitcher>();
    switcher->mainSceneNameListToLoad = {kGameSideTemplate};
    switcher->mainSceneNameListToDestroy = {kGameSideName};

    auto launcherObject = engine::GameObject::Create("GameLaunger");
    launcherObject->SetActive(false);
    auto launcher = launcherObject->AddComponent<GameLaunger>();
    launcher->m_root = uiRoot;
    launcher->m_viewPool = pool;
    launcher->m_debugEnable = true;
    launcherObject->SetActive(true);
}

void GameApp::EnterLevelFromMenu(int world) {
    GameManager::SetWorldNum(world, false, -1);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Transitioning));
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::LoginViewModule);
    if (auto switcher = SceneSwitcher::Find())
        switcher->SwitchToSceneMain();
    else
        Debuger::LogError("GameApp: no scene switcher; the world cannot start");
}

}  // namespace game
