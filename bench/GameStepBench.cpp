// The run's whole per-frame game step on the first world, the densest built
// so far, in steady state: the engine frame with the run manager's frame
// step and after-movement step (the steering under a held finger, the ball,
// the tile under it with the per-row step streaming rows from the pools and
// recolouring at theme rows, the collision tests, every registered obstacle
// animating, the HUD's progress text written as the finish goals write it,
// the follow camera and the scenery), beside its floor: the engine frame
// over the same number of active objects whose behaviours do nothing.
//
// Both report the time per frame; the game step also reports its heap
// allocations per frame (allocs_per_frame), which must be 0 once the pools
// are full and the run rolls.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RunFrames.h"
#include "ball/Ball.h"
#include "config/CrownRandom.h"
#include "config/RandomTile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/QvLogic.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level/SegmentTracker.h"
#include "level_builder/Install.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "obstacles/Install.h"
#include "obstacles/TileAnimator.h"
#include "persistence/UserSettings.h"
#include "run/CameraControl.h"
#include "run/GameHud.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/Install.h"
#include "scenery/MidgroundManager.h"
#include "state/FinishManagerShared.h"
#include "themes/CameraPostEffectManager.h"
#include "themes/Install.h"
#include "themes/MaterialManager.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/Install.h"
#include "track/SmartBoard.h"

// The first world's shared materials, set as the content tests set them.
#include "../tests/tools/world_templates/WorldContent.h"

namespace {

using game::BufferManager;
using game::GameManager;

constexpr int kWorld = 1;
// Frames before the measurement: the run starts and the rows ahead fill.
constexpr int kWarmUpFrames = 240;
// Frames measured: about 50 s of the run, well inside the first world.
constexpr int kFrames = 3000;

// Headless sound as the phone's device plays it: the sources move on, and
// no call is kept.
struct QuietAudioDevice : engine::AudioDevice {
    void Update(double seconds) override { engine::Audio::Advance(seconds); }
};

// The first world's game scene: the world's pools from its shipped lists,
// the ball, the run manager with its HUD texts under a camera rig, every
// library installed as the launcher installs them.
struct GameScene {
    engine::test::TreeBuilder tree;
    engine::test::LogCapture log;  // keeps the run's log lines off the output

    GameScene() {
        // The phone's audio device keeps no record of the sources' calls;
        // the headless one does, for the tests to read.
        engine::Audio::SetDevice(std::make_unique<QuietAudioDevice>());
        // The menus have read the sound setting before any run starts.
        game::UserSettings::IsSoundOn();
        // The run's singletons of an earlier scene went with its engine reset.
        game::QvLogic::ResetForTests();
        game::Debuger::EnableLog = false;
        game::QvLog::LOG_MUSIC = false;
        game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = false;
        game::InstallThemes();
        game::InstallTrack();
        game::InstallObstacles();
        game::InstallLevelBuilder();
        game::InstallRun();
        // The finish goals write the progress on the HUD every frame.
        game::shared::FinishManager::answers.UpdateGoalsHandler = [] {
            game::GameHud::DisplayProgress(GameManager::BallRowNum() % 100, 0);
        };
        content_test::SharedMaterials();
        // The segment choice follows the world's rhythm, as the launcher sets it.
        game::LevelDesigner::InitWorldRhythms();
        BufferManager::LoadPrefabPathsOnLoad();
        BufferManager::LoadPrefabByLevel(0);
        BufferManager::mergeBuffers();
        const auto ballMaster = tree.Add("Masters/Ball", {.active = false});
        ballMaster->AddComponent<game::Ball>();
        (*BufferManager::Prefabs)[game::PrefabType::General][game::PrefabName::Ball] = ballMaster;

        tree.Add("CameraGroup");
        tree.Add("CameraGroup/Shaker");
        const auto camera = tree.Add<engine::Camera>("CameraGroup/Shaker/MainCamera");
        camera->gameObject()->AddComponent<game::CameraPostEffectManager>();
        const auto score = tree.Add("Hud/Score");
        score->AddComponent<engine::TextMesh>();
        // The stand-in steering does not dodge: under the debug switch the
        // kill and fall tests run but never end the run.
        GameManager::Not_Death = true;
        GameManager::SetWorldNum(kWorld, false, -1);
        const auto manager = tree.Add<GameManager>("GameManager");
        manager->m_mainCamera = camera;
        // The run's own sounds, as the game scene gives them.
        manager->jumpSound = engine::Resources::Load<engine::AudioClip>("Base/World/Sounds/Jump");
        manager->fragileSound = engine::Resources::Load<engine::AudioClip>("Base/World/Sounds/Fragile");
        manager->scoreText = score->transform();
        tree.Frame();
        // The pre-run opens half a second after the build; a press in the
        // middle of the screen starts the run and the finger stays down.
        tree.Frames(40);
        engine::InputFeed::TouchDown(0, {360, 600});
        for (int i = 0; i < kWarmUpFrames; ++i) Frame(i);
    }

    // The run's class-wide state goes with the scene, as the run's tests
    // let it go, so that the next scene (a repetition) starts afresh.
    ~GameScene() {
        engine::Audio::SetDevice(nullptr);
        engine::InputFeed::Reset();
        game::SmartBoard::TileBoard = game::SmartBoard();
        BufferManager::ResetForTests();
        game::LevelLoader::Clear();
        game::LevelDesigner::DropTables();
        game::SegmentTracker::Reset();
        GameManager::ResetForTests();
        game::GameHud::ResetForTests();
        game::GameInput::ResetForTests();
        game::CameraControl::ResetForTests();
        game::Tile::ResetStaticsForTests();
        game::TileAnimator::ResetForTests();
        game::MaterialManager::ResetForTests();
        game::MidgroundManager::ResetForTests();
        game::Randomizer::ResetForTests();
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // One frame, the finger drifting from side to side.
    void Frame(int i) {
        engine::InputFeed::TouchMove(0, {360.0f + static_cast<float>((i % 120) - 60), 600});
        engine::RunFrame(engine::Time::kDefaultStep);
    }
};

// The active objects of the game scene in steady state, counted once (the
// scene's singletons live once per process).
int gameSceneObjects = 0;

void BM_GameStep(benchmark::State& state) {
    GameScene scene;
    if (!GameManager::GameStarted) {
        state.SkipWithError("the run did not start");
        return;
    }
    gameSceneObjects = bench::CountActiveObjects();
    int i = 0;
    bench::MeasureRunFrames(state, gameSceneObjects, [&] { scene.Frame(i++); });
    GameManager::Not_Death = false;
}
BENCHMARK(BM_GameStep)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The floor: the engine frame over as many active objects as the game
// scene holds, each with a behaviour that does nothing.
void BM_RefEmptyFrame(benchmark::State& state) {
    if (gameSceneObjects == 0) {
        GameScene scene;
        gameSceneObjects = bench::CountActiveObjects();
    }
    bench::MeasureEmptyFrames(state, gameSceneObjects);
}
BENCHMARK(BM_RefEmptyFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
