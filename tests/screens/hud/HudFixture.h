#pragma once
// The HUD screen as the game builds it: the HUD template of resources/ as the
// view pool's prebuilt root under a UI root, its texts as "t<id>", the item
// table, two trial balls and the first level rows, and the screen registered.
// The run's flags, the items' states and the hooks start fresh and are put
// back after each test.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/ui/Root.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "outcome/ArchivingManager.h"
#include "outcome/PropLevitate.h"
#include "outcome/PropManager.h"
#include "outcome/PropReviveHeart.h"
#include "outcome/PropTime.h"
#include "outcome/PropsShield.h"
#include "run/GameHud.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/ScoreManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/Install.h"
#include "screens/hud/MainViewModule.h"
#include "services/bridge/NativeUtils.h"
#include "state/ContinueDataModulesShared.h"
#include "state/LevelCatalogueData.h"
#include "state/PreRunScreens.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/state/StateFixture.h"
#include "tests/support/Hooks.h"

namespace test {

class HudFixture : public StateFixture {
protected:
    test::HookReset hookReset;
    static constexpr int kWorld = 12;
    // Texts read "t<id>"; those of kFormattedTextIds read "t<id>:{0}". The
    // config registry reads the table once per process, so every screen's
    // tests of this program share the one list.
    static constexpr int kTextIds[] = {11,  20,  59,  84,  162, 163, 241, 262, 275,
                                       296, 306, 359, 382, 470, 481, 513, 525, 541};
    static constexpr int kFormattedTextIds[] = {12};

    // The run's score counters live in the run's library, above the state.
    void ResetProcessState() override {
        StateFixture::ResetProcessState();
        game::ScoreManager::ResetForTests();
    }

    void SetUp() override {
        StateFixture::SetUp();
        std::filesystem::copy(std::filesystem::path(ROLLING_RESOURCES_DIR) / "Prefab", folder / "Prefab",
                              std::filesystem::copy_options::recursive);
        std::vector<game::Language_languagetable> texts;
        for (int id : kTextIds) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(row);
        }
        for (int id : kFormattedTextIds) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id) + ":{0}";
            texts.push_back(row);
        }
        PutRows(texts);
        PutRows(BallRows());
        PutRows(LevelAttributeRows());
        PutRows(ProductRows());
        ResetShared();
        host = tree.Add<Host>("Launcher");
        game::PropTime::RoutineHostSource = [this] { return engine::Ref<engine::Behaviour>(host); };
        uiRoot = ui::Root::Create();
        views.Clear();
        views.SetUIRoot(uiRoot->gameObject());
        auto poolObject = engine::GameObject::Create("ViewPool");
        pool = poolObject->AddComponent<game::ViewPool>();
        pool->m_mainView = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/MainUI"),
                                               uiRoot->transform());
        views.SetViewPool(pool);
        views.RegisterViewModule(hud);
        game::InstallScreensHud();
        game::GameManager::SetWorldNum(kWorld);
    }
    void TearDown() override {
        views.Clear();
        ResetShared();
        game::GameManager::SetWorldNum(1);
        StateFixture::TearDown();
    }

    struct Host : engine::Behaviour {};

    static void ResetShared() {
        game::CoroutineManager::DestroyAllCoroutine();
        game::PropReviveHeart::PropFuHuo().ClearAllPropCountDown();
        game::PropsShield::ResetForTests();
        game::PropLevitate::novicePropisUsed = true;
        game::Singleton<game::PropManager>::GetSingleton().RemoveProps();
        game::ArchivingManager::ResetForTests();
        game::NativeUtils::ResetForTests();
        game::GameInput::ResetForTests();
        game::GameHud::ResetForTests();
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        game::shared::GameManager::WorldSmallNum = -1;
        game::shared::ClimbingTowerDataModule::IsClimbing = false;
        game::shared::LevelInformationDataModule::passTestPoint = false;
        game::shared::UnlockViewModule::mRewardBallLevel = -1;
        game::shared::UnlockViewModule::mRewardBallCount = 0;
        game::shared::ArchivePointResurrectionDataModule::showVideo = false;
        game::shared::RoleFragCollectDataModule::mDicMessage.clear();
    }

    // Shield ball and basketball may be tried three times; rows 1 and 14
    // are the built-in roles.
    static std::vector<game::Balls_ballsTable> BallRows() {
        auto row = [](int id, const std::string& testkey) {
            game::Balls_ballsTable ball;
            ball.id = id;
            ball.sortid = id;
            ball.prop_id = id + 99;
            ball.testkey = testkey;
            ball.testnum = 3;
            ball.test_type = 1;
            ball.level_num = "-1";
            return ball;
        };
        return {row(1, ""), row(2, "test_shieldball"), row(3, "test_basketball"), row(13, ""), row(14, "")};
    }
    // The first two rows name worlds 1 and 2; world 12 is of difficulty 1.
    static std::vector<game::Levels_LevelAttribute> LevelAttributeRows() {
        auto row = [](int id, int level, int difficulty) {
            game::Levels_LevelAttribute attribute;
            attribute.id = id;
            attribute.level = level;
            attribute.LevelDifficulty = difficulty;
            return attribute;
        };
        return {row(1, 1, 1), row(2, 2, 1), row(3, kWorld, 1), row(4, 13, 2)};
    }
    // The product table is read once per process, by whichever test asks
    // first (the result list's prices, the role showcase's): every test of
    // this binary sees these rows, the two role products the showcase's test
    // prices.
    static std::vector<game::Prop_product> ProductRows() {
        auto row = [](int id, const std::string& store, const std::string& price) {
            game::Prop_product product;
            product.id = id;
            product.product_id_android = store;
            product.default_price = price;
            return product;
        };
        return {row(101, "rb.role", "$0.99"), row(104, "rb.eye", "$2.99")};
    }
    // World 12 has a checkpoint, so the revive button may show there.
    static void WithCheckpoints(std::vector<int> worlds = {kWorld}) {
        std::string list;
        for (int world : worlds) {
            if (!list.empty()) list += ",";
            list += R"({"m_levelNumber": )" + std::to_string(world) +
                    R"(, "m_nodes": [{"m_archivingPosition": {"x": 3, "y": 1000, "z": 0}}]})";
        }
        const auto asset = game::ArchivingScriptable::FromJson(R"({"m_datas": [)" + list + "]}");
        game::ArchivingManager::m_scriptable = asset;
        game::ArchivingManager::m_archivingDatas =
            game::ArchivingManager::GetDatasByArchivingScriptable(*asset);
    }

    void Open() { views.OpenView(game::ViewsName::MainViewModule); }
    static void Raise(game::LocalMessageType type) { EventLog::Bus().DispatchEvent(game::EventObject(type)); }
    template <class T>
    static void Raise(game::LocalMessageType type, T payload) {
        EventLog::Bus().DispatchEvent(game::EventObject(type, payload));
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& widget) {
        return widget && widget->gameObject()->activeSelf();
    }
    static std::string TextOf(const engine::Ref<ui::Label>& label) {
        return label ? label->text() : "<none>";
    }
    void Seconds(double seconds, double step = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += step) tree.Frame(step);
    }

    engine::test::TreeBuilder tree;
    engine::Ref<Host> host;
    engine::Ref<ui::Root> uiRoot;
    engine::Ref<game::ViewPool> pool;
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    std::shared_ptr<game::MainViewModule> hud = std::make_shared<game::MainViewModule>();
};

}  // namespace test
