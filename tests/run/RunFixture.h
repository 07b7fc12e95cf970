#pragma once
// A headless game scene for the run's tests: the run manager on a scene
// object, the general pools holding the ball and the portal (copies of
// templates made in code), the world's layout files, a stand-in segment
// builder whose segments are plain tiles (it records the first draw of the
// run's source for each segment), a music player that records what the run
// asks of it, the shared item and level tables of the state's tests plus the
// level attribute table, and the run installed.

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/QvTest.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level/SegmentTracker.h"
#include "numeric/Randomizer.h"
#include "obstacles/TileAnimator.h"
#include "persistence/SystemSafety.h"
#include "persistence/UserSettings.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/Install.h"
#include "run/MusicPlayer.h"
#include "run/ScoreManager.h"
#include "scenery/MidgroundManager.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/CameraControlShared.h"
#include "state/GameInputShared.h"
#include "tests/state/StateFixture.h"
#include "tests/support/Hooks.h"
#include "themes/MaterialManager.h"
#include "tiles/PortalAnim.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/SmartBoard.h"

namespace run_test {

using engine::Ref;
using engine::Vector3;
using game::GameManager;

// What the run asked of the music player, in order.
class RecordingMusicPlayer : public game::MusicPlayer {
public:
    std::vector<std::string> calls;
    void setVolume(float v) override { calls.push_back("volume " + engine::text::FormatFloat(v)); }
    void PlayScencGameMusic(int trackNumber, std::optional<float> skipSecond) override {
        calls.push_back("play " + std::to_string(trackNumber) +
                        (skipSecond ? " from " + engine::text::FormatFloat(*skipSecond) : ""));
    }
    float SetCurrentTime(float time) override {
        calls.push_back("time " + engine::text::FormatFloat(time));
        return 0;
    }
    void Unpause() override { calls.push_back("unpause"); }
};

class RunFixture : public test::StateFixture {
protected:
    test::HookReset hookReset;
    // The first world of the level attribute table.
    static constexpr int kFirstWorldOfTheGame = 5;
    // The world most tests play: no prompt, so it starts from the portal.
    static constexpr int kWorld = 12;
    // The rows of every stand-in segment.
    static constexpr int kSegmentRows = 10;

    // The run's score counters live in the run's library, above the state.
    void ResetProcessState() override {
        StateFixture::ResetProcessState();
        game::ScoreManager::ResetForTests();
    }

    void SetUp() override {
        test::StateFixture::SetUp();
        std::vector<game::Levels_LevelAttribute> attributes(1);
        attributes[0].id = 1;
        attributes[0].level = kFirstWorldOfTheGame;
        PutRows(attributes);
        game::DeviceQualityChecker::SetQuality(game::DeviceQualityChecker::Quality::High);
        game::UserSettings::SetMusicTo(true);
        game::QvTest::ResetForTests();
        GameManager::ResetForTests();
        game::Tile::ResetStaticsForTests();
        game::TileAnimator::ResetForTests();
        game::MaterialManager::ResetForTests();
        game::MidgroundManager::ResetForTests();
        game::LevelLoader::Clear();
        game::LevelDesigner::DropTables();
        game::SegmentTracker::Reset();
        game::shared::CameraControl::mCameraState = game::shared::CameraControl::CameraState::Normal;
        game::shared::GameInput::m_IsReverse = false;
        game::Randomizer::ResetForTests();
        PoolBallAndPortal();
        game::SmartBoard::TileBoard = game::SmartBoard();
        game::SmartBoard::CreateSegmentSource = [this](int number, float offset,
                                                       std::optional<game::SegmentType>) {
            return StandInSegment(number, offset);
        };
        game::InstallRun();
        music = tree.Add<RecordingMusicPlayer>("MusicPlayer");
        game::MusicPlayer::mInstance = music;
        for (int world : {1, kFirstWorldOfTheGame, kWorld, 32}) PutLayout(world);
    }
    void TearDown() override {
        game::MusicPlayer::mInstance = {};
        game::SmartBoard::TileBoard = game::SmartBoard();
        game::BufferManager::ResetForTests();
        game::LevelLoader::Clear();
        game::LevelDesigner::DropTables();
        game::SegmentTracker::Reset();
        GameManager::ResetForTests();
        game::Tile::ResetStaticsForTests();
        game::TileAnimator::ResetForTests();
        game::MaterialManager::ResetForTests();
        game::MidgroundManager::ResetForTests();
        game::DeviceQualityChecker::RefreshQuality();
        game::Randomizer::ResetForTests();
        test::StateFixture::TearDown();
    }

    // The game scene of a world: the run manager is made, and its start
    // (the build) runs in the first frame.
    void EnterWorld(int world, int smallLevel = -1) {
        GameManager::SetWorldNum(world, false, smallLevel);
        manager = tree.Add<GameManager>("GameManager");
        tree.Frame();
    }
    // Frames of scaled game time until the pre-run has opened.
    void WaitForThePreRun() { tree.Frames(40); }

    Ref<game::Ball> TheBall() const { return GameManager::TheBall(); }

    // The ball's and the portal's pools, with templates that carry their
    // components; nothing else is pooled.
    void PoolBallAndPortal() {
        using game::BufferManager;
        BufferManager::ResetForTests();
        BufferManager::SetGeoBuffers({});
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        tree.Add("Masters", {.active = false});
        const auto ballMaster = tree.Add("Masters/Ball");
        ballMaster->AddComponent<game::Ball>();
        const auto portalMaster = tree.Add("Masters/Portal");
        portalMaster->AddComponent<game::PortalAnim>();
        auto& general = (*BufferManager::Prefabs)[game::PrefabType::General];
        general[game::PrefabName::Ball] = ballMaster;
        general[game::PrefabName::Portal] = portalMaster;
        for (const game::PrefabID& id : {GameManager::ballPrefabID, GameManager::portalPrefabID})
            BufferManager::geoBuffers().add(id.prefabName, std::make_shared<BufferManager::GeoBuffer>(id, 1));
    }

    // A segment of plain tiles; the first draw of the run's source for it is
    // recorded.
    game::SegmentData StandInSegment(int number, float offset) {
        segmentDraws.push_back(game::Randomizer::GetRandom());
        game::SegmentData data;
        data.Segment = game::SegmentGrid(kSegmentRows, game::SmartBoard::Width);
        for (int row = 0; row < kSegmentRows; ++row)
            for (int column = 0; column < game::SmartBoard::Width; ++column) {
                auto tile = tree.Add<game::shared::Tile>("Tiles/" + std::to_string(number) + "." +
                                                         std::to_string(static_cast<int>(offset) + row) +
                                                         "." + std::to_string(column));
                tile->IsInUse = true;
                data.Segment.At(row, column) = tile;
            }
        data.Number = number;
        return data;
    }

    // A world's layout: one Level bucket of 400 rows, one End row.
    void PutLayout(int world) {
        std::string rows;
        for (int i = 0; i < 400; ++i) rows += "1,1,1,1,1,\n";
        const auto layout = [](const std::string& data) {
            return "[header]\nwidth=5\nheight=4\n\n[tilesets]\n\n[layer]\ntype=0\ndata=\n" + data;
        };
        Put("Buckets/Level" + std::to_string(world) + ".txt",
            game::SystemSafety::StringEncryptByDES(layout(rows), game::BuildSettings::DES_KEY,
                                                   game::BuildSettings::DES_IV));
        Put("Buckets/End" + std::to_string(world) + ".txt", layout("1,1,1,1,1,\n"));
    }

    engine::test::TreeBuilder tree;
    engine::test::LogCapture log;
    Ref<GameManager> manager;
    Ref<RecordingMusicPlayer> music;
    std::vector<float> segmentDraws;
};

// A run whose tests feed touches: the input stage installed, and the queued
// touches and the steering's state cleared before and after each test.
class TouchRunFixture : public RunFixture {
protected:
    void ResetProcessState() override {
        RunFixture::ResetProcessState();
        engine::InputFeed::Reset();
        game::GameInput::ResetForTests();
    }
    void SetUp() override {
        RunFixture::SetUp();
        engine::InputFeed::Install();
    }
};

}  // namespace run_test
