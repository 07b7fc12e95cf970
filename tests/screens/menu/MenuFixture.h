/*
 * Builds a complete menu around shared singletons and static state, and gives tests helpers to
 * drive it and to read what it did. SetUp registers the menu but does not open it: a test opens
 * LoginViewModule through views, or calls Create() to build it unopened. Time moves through Run(),
 * which steps the tree frame by frame, while Recorder, Rows() and CallCount() read back events and
 * bridge calls. Since the managers and many settings outlive a test, Reset() runs both before the
 * menu is built and after it is cleared. A derived fixture calls this SetUp first and this
 * TearDown last.
 */
#pragma once
// The main menu as the game builds it: the templates of resources/ copied
// into a test resource folder, a level table and a text table of "t<id>"
// texts, a UI root on a 720 x 1280 screen, a view pool whose menu roots come
// from the menu's template, a world list of main levels (1 to kLevels unless
// a test builds its own), and the menu's data module and screen registered.
// The hooks, stored values and the bridge's call log start fresh and are
// put back after each test.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Root.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "platform/Desktop.h"
#include "run/GameTools.h"
#include "run/MusicPlayer.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/menu/HomePageManager.h"
#include "screens/menu/Install.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "services/bridge/NativeUtils.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/GameManagerShared.h"
#include "state/IPActivityDataModuleShared.h"
#include "state/LevelCatalogueData.h"
#include "state/ReplaceControllerShared.h"
#include "state/RewardDataModuleShared.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/support/Hooks.h"

namespace test {

// Records the menu music and previews asked of the player.
class RecordingMusicPlayer : public game::MusicPlayer {
public:
    // Track numbers in the order they were asked for. The overrides note the request and play
    // nothing.
    std::vector<int> menuTracks, tryTracks;
    int mutes = 0;
    void PlaySceneMenuMusic(int trackNumber, float, bool) override { menuTracks.push_back(trackNumber); }
    void PlaySceneTryMusic(int trackNumber, float) override { tryTracks.push_back(trackNumber); }
    // Counts calls whatever their argument, so switching the sound off and on again gives 2.
    void setMute(bool) override { ++mutes; }
};

// Records events of some ids with their payloads, in order.
struct Recorder : game::EventObserver {
    std::vector<game::EventObject> events;
    std::vector<game::LocalMessageType> types;
    // The bus is handed this object's address, so a recorder has to stay where it was made until
    // its destructor runs. Only events sent after this point are recorded.
    explicit Recorder(std::vector<game::LocalMessageType> types_) : types(std::move(types_)) {
        for (auto type : types) Bus().SubscribeEvent(type, this);
    }
    // Takes the same types off the bus again; without this the shared bus would keep a pointer to
    // a dead recorder.
    ~Recorder() override {
        for (auto type : types) Bus().UnSubscribeEvent(type, this);
    }
    void HandleEvent(const game::EventObject& event) override { events.push_back(event); }
    // The plain event numbers, which let a test compare kind and order in one step.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& event : events) ids.push_back(event.m_eventId);
        return ids;
    }
    // The shared bus of the game. Tests also send their own events through it.
    static game::EventSystem& Bus() { return game::Singleton<game::EventSystem>::GetSingleton(); }
};

class MenuFixture : public ConfigTableFixture {
protected:
    // The first member declared here, so it is destroyed after the members below it. The hooks set
    // in SetUp are then put back once the objects they point to are done with.
    test::HookReset hookReset;
    static constexpr int kLevels = 8;
    using Menu = game::LoginViewModule;
    using Card = game::WorldNodeScript;

    void SetUp() override {
        // The base comes first because the copy below needs its folder and PutRows() needs its
        // tables.
        ConfigTableFixture::SetUp();
        for (const char* part : {"Prefab", "Icon"})
            std::filesystem::copy(std::filesystem::path(ROLLING_RESOURCES_DIR) / part, folder / part,
                                  std::filesystem::copy_options::recursive);
        std::vector<game::Levels_levelTable> levels;
        // Levels 1 to 3 count as built in, and even levels have 3 crowns. Level 4, for example,
        // has isbuild 0, 3 diamonds and 3 crowns. The table goes up to 94 although the world list
        // holds just kLevels entries.
        for (int id = 1; id <= 94; ++id) {
            game::Levels_levelTable row;
            row.id = id;
            row.isbuild = id <= 3 ? 1 : 0;
            row.diamonds = 3;
            row.crowns = id % 2 == 0 ? 3 : 0;
            levels.push_back(row);
        }
        PutRows(levels);
        std::vector<game::Language_languagetable> texts;
        // Texts exist for these ids and for 440 below. A test that expects a further "t<id>" has
        // to add its id here.
        for (int id : {30,  105, 145, 149, 162, 217, 219, 220, 236, 262, 319,
                       354, 355, 367, 368, 431, 432, 433, 478, 511, 540}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(row);
        }
        game::Language_languagetable days;
        days.id = 440;
        // The one text with a place for a number, so it can't follow the "t<id>" pattern.
        days.chinesesimplified = "{0} days";
        texts.push_back(days);
        PutRows(texts);
        // Runs before any object is made, so the menu is built from default state even if an
        // earlier test left something behind.
        Reset();
        engine::Screen::Reset();
        engine::InputFeed::Reset();
        uiRoot = ui::Root::Create();
        views.Clear();
        modules.Clear();
        views.SetUIRoot(uiRoot->gameObject());
        auto poolObject = engine::GameObject::Create("ViewPool");
        pool = poolObject->AddComponent<game::ViewPool>();
        // The menu finds its roots in the pool, so they are placed and the world list is filled
        // before the pool is given to the view manager.
        Menu::PlaceMenuRoots(*pool, uiRoot->transform());
        std::vector<int> main;
        for (int level = 1; level <= kLevels; ++level) main.push_back(level);
        SetWorlds(main);
        views.SetViewPool(pool);
        // The data module is registered ahead of the screen, so it can be found by the time the
        // menu is created.
        data = std::make_shared<game::LoginDataModule>();
        modules.RegisterDataModule(data);
        menu = std::make_shared<Menu>();
        views.RegisterViewModule(menu);
        game::InstallScreensMenu();
        // The tree owns the recording player, and the static instance is pointed at it so that the
        // game's music calls land there.
        music = tree.Add("MusicPlayer")->AddComponent<RecordingMusicPlayer>();
        game::MusicPlayer::mInstance = music;
        Menu::answers.HasMenuControllerSource = [] { return true; };
        // These handlers write into this fixture, so they are valid only as long as it lives. The
        // blend's two numbers are kept and its float is dropped.
        Menu::answers.StartLerpHandler = [this](int a, int b, float) { blends.push_back({a, b}); };
        Menu::answers.EndLerpHandler = [this](int, int) { ++endLerps; };
    }
    void TearDown() override {
        // Views and modules go first, while the pool and the tree still exist. The music instance
        // is cleared before the tree that owns the player is destroyed.
        views.Clear();
        modules.Clear();
        game::MusicPlayer::mInstance = {};
        Reset();
        engine::Screen::Reset();
        engine::InputFeed::Reset();
        ConfigTableFixture::TearDown();
    }

    // Puts back static state that would pass from one test to the next. A new static value or
    // coroutine slot that the menu uses belongs in here too.
    static void Reset() {
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        game::NativeUtils::m_IsEnable = true;
        // Coroutines are held in slots by type, not by the menu. One left in its slot could still
        // run in the next test.
        game::CoroutineManager::DestroyCoroutine(game::CoroutineManagerType::WAIT_ENABLE_LOGINVIEW_COLLIDER);
        game::LoginDataModule::hidenLevIds.clear();
        game::LoginDataModule::youTubeRecommendList.clear();
        Menu::m_openJumpToTabName = Menu::TabNames::Home;
        game::shared::LoginViewModule::mIsOpenLoginView = false;
        game::shared::SpeedModeDataModule::SpeedLevels.clear();
        game::shared::SpeedModeDataModule::NormalIsMaxLevels.clear();
        game::shared::SmallLevelDataModule::SmallLevelByBigLevel.clear();
        game::shared::SmallLevelDataModule::SmallLevelByTower.clear();
        game::shared::ClimbingTowerFourDataModule::m_LevelList.clear();
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        game::shared::WeekCompetitionDataModule::IsWeekCompetitionMode = false;
        for (auto slot : {game::CoroutineManagerType::WAIT_FOR_MENU_COUNT_DOWN,
                          game::CoroutineManagerType::WAIT_FOR_LEVEL_LIST_TOAST,
                          game::CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE})
            game::CoroutineManager::DestroyCoroutine(slot);
        game::shared::LevelSetDataModule::SpecialLevelIndex = 0;
        game::shared::LevelSetDataModule::m_openType =
            game::shared::LevelSetDataModule::ELevelSetOpenType::First;
        game::shared::IPActivityDataModule::isOpen = true;
        for (auto slot : {game::CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI,
                          game::CoroutineManagerType::WAIT_FOR_SHOPPING_RED_POINT,
                          game::CoroutineManagerType::WAIT_FOR_LOGO_VIEW,
                          game::CoroutineManagerType::WAIT_FOR_SMALL_LEVEL_SHAKE})
            game::CoroutineManager::DestroyCoroutine(slot);
        // Assigns a fresh value over the singleton, so references to it held elsewhere stay valid.
        game::Singleton<game::HomePageManager>::GetSingleton() = game::HomePageManager();
        // An empty value takes away a fixed time that a test has set.
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        engine::Time::setScale(1);
    }

    // The world list: one main-level entry per number.
    void SetWorlds(const std::vector<int>& levels) {
        // Replaces the list instead of adding to it. The order given is kept, and a number given
        // twice makes two entries.
        pool->m_worlds.clear();
        for (int level : levels) pool->m_worlds.push_back(World(level));
    }
    static std::shared_ptr<game::WorldNode> World(int level,
                                                  game::LevelType type = game::LevelType::LEVEL_MAIN,
                                                  game::LanguageType hidden = game::LanguageType::Normal) {
        // The skin colours and fonts are made here with default values, so code that reads them
        // through the pointers finds an object.
        auto world = std::make_shared<game::WorldNode>();
        world->m_levelNumber = level;
        world->m_levelType = type;
        world->m_HideLanguage = hidden;
        world->m_skinColors = std::make_shared<game::SkinColors>();
        world->m_skinFonts = std::make_shared<game::SkinFonts>();
        return world;
    }

    // Builds the screen (its first opening's creation) without opening it.
    void Create() { ASSERT_TRUE(menu->OnCreate()); }

    // The levels that have a card object, by key order.
    std::vector<int> WindowLevels() const {
        std::vector<int> levels;
        // A node can be in the list without a card object, so the result may be shorter than the
        // world list.
        for (const auto& [key, node] : menu->m_worldNodes)
            if (node->m_obj) levels.push_back(node->m_levelNumber);
        return levels;
    }
    // Returns null when the level is not listed or has no card at the moment. The pointer does not
    // own the card, so look it up again after the menu has moved.
    Card* CardOf(int level) const {
        for (const auto& [key, node] : menu->m_worldNodes)
            if (node->m_levelNumber == level && node->m_obj) return node->m_obj->GetComponent<Card>().get();
        return nullptr;
    }
    engine::Vector3 MovePosition() const { return menu->m_moveParent->transform()->localPosition(); }

    // The analytics rows sent so far to one table.
    static std::vector<std::string> Rows(std::string_view table) {
        std::vector<std::string> rows;
        // The method name is tested first, so the arguments of other calls, which may differ in
        // number and type, are not touched. Argument 0 is the table and argument 1 the row.
        for (const auto& call : platform::Desktop::calls())
            if (call.method == "reportTabrel" && std::get<std::string>(call.args.at(0)) == table)
                rows.push_back(std::get<std::string>(call.args.at(1)));
        return rows;
    }

    // The bridge calls of one method so far.
    static int CallCount(std::string_view method) {
        int count = 0;
        for (const auto& call : platform::Desktop::calls()) count += call.method == method ? 1 : 0;
        return count;
    }

    // Runs frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 1.0 / 60) {
        // The small margin stops rounding from adding a frame. Run(1.0, 0.25) makes exactly four
        // frames, at t = 0, 0.25, 0.5 and 0.75. A length that is no multiple of the step is
        // rounded up to a whole frame.
        for (double t = 0; t < seconds - 1e-9; t += step) tree.Frame(step);
    }

    // References to the shared managers, not copies: what a test registers here is what the game
    // code sees.
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    game::DataModuleManager& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
    engine::test::TreeBuilder tree;
    engine::Ref<ui::Root> uiRoot;
    engine::Ref<game::ViewPool> pool;
    std::shared_ptr<game::LoginDataModule> data;
    std::shared_ptr<Menu> menu;
    engine::Ref<RecordingMusicPlayer> music;
    // The pairs passed to StartLerp, in order. Calls that end a blend are just counted.
    std::vector<std::pair<int, int>> blends;
    int endLerps = 0;
};

}  // namespace test
