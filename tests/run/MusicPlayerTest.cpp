// The music player over silent WAV tracks: the run's music and its pause,
// resume and stop, the menu's tracks with the locked tie-in rule, the
// previews of pack levels (from bundles too, arriving late), and a run
// without a clip.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "repository/AssetBundleManager.h"
#include "repository/PathManager.h"
#include "repository/ResourcesManager.h"
#include "run/MusicPlayer.h"
#include "state/LevelCatalogueData.h"
#include "state/LoginDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/engine/assets/BundleFiles.h"
#include "tests/support/Hooks.h"
#include "tests/support/TempFolder.h"
#include "themes/MaterialManager.h"

namespace {

using game::MusicPlayer;
using game::shared::LevelSetDataModule;
using game::shared::UnlockDataModule;

// Levels up to this number ship with the app; higher ones are pack levels.
constexpr int kLastShippedLevel = 40;

// A silent mono 16-bit track at 1000 Hz.
std::string SilentWav(int seconds) {
    // Two bytes a sample at 1000 samples a second: 60 seconds make 120000 bytes of sample data.
    const uint32_t rate = 1000, bytes = rate * 2 * static_cast<uint32_t>(seconds);
    std::string wav;
    // WAV numbers are little-endian, so the bytes are shifted out lowest first instead of copied
    // from memory, which gives the same file on any host.
    const auto put32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto put16 = [&wav](uint16_t v) {
        wav += static_cast<char>(v & 0xff);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    // The RIFF size counts what follows this field: 36 more header bytes and the samples, so
    // 120036 for a 60-second track.
    put32(36 + bytes);
    wav += "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM (1), one channel, the sample rate, 2000 bytes a
    // second, 2 bytes per sample frame and 16 bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(bytes);
    // Zero is silence in signed 16-bit samples.
    wav.append(bytes, '\0');
    return wav;
}

// Gives each test a newly made player over a temporary resource root with four one-minute tracks:
// three for shipped levels and one, number 50, for a pack level. The player keeps its state in
// statics, so it is reset both before and after a test.
class MusicPlayerTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        // The resource roots are shared by the whole process, so the old list is kept for TearDown
        // to put back.
        oldRoots = engine::Resources::roots();
        engine::Resources::SetRoot(folder.str());
        game::shared::LoginDataModule::answers.BuildLevelSource = [](int level) {
            return level <= kLastShippedLevel;
        };
        // The reset comes before init so that nothing of an earlier test is carried over, and the
        // instance is read only once init has run.
        MusicPlayer::ResetForTests();
        MusicPlayer::init();
        music = MusicPlayer::mInstance;
        // No other track exists on disk; the failed-load test relies on level 7 having none.
        for (const char* track :
             {"Base/Music/Music5", "Base/Music/Music6", "Base/Music/Music36", "Pack/Music/Music50"})
            Write(track, 60);
    }
    void TearDown() override {
        if (music) engine::Destroy(music->gameObject());
        MusicPlayer::ResetForTests();
        // Loaded tracks are released before the old roots return, so that no later test finds a
        // clip from this folder, which is removed after TearDown.
        game::ResourcesManager::Unload(
            {"Base/Music/Music5", "Base/Music/Music6", "Base/Music/Music36", "Pack/Music/Music50"});
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoots(oldRoots);
    }

    // Takes the track's resource path without its extension. The folders are made first because a
    // file stream does not create them, and the unnamed stream closes at the end of its statement,
    // so the file is complete before anything loads it.
    void Write(const std::string& track, int seconds) {
        const auto path = folder.path() / (track + ".wav");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << SilentWav(seconds);
    }
    static engine::Ref<engine::AudioSource> Source() { return MusicPlayer::m_Player->GetAudioSource(); }
    // Returns the clip's name only while it sounds. An empty text can therefore mean a paused or
    // stopped source that still holds its clip, not just a source without one.
    static std::string Playing() {
        const auto source = Source();
        return source->clip && source->isPlaying() ? source->clip->name : "";
    }

    test::TempFolder folder;
    std::vector<std::string> oldRoots;
    engine::Ref<MusicPlayer> music;
};

TEST_F(MusicPlayerTest, TheRunsMusicPausesAndResumesWhereItWasAndAStoppedTrackResumesFromItsStart) {
    music->loadGameMusic(6);
    // The load is complete when the call returns; no frame has to run before the music can be
    // played.
    EXPECT_FLOAT_EQ(MusicPlayer::mAssetsLoadProcess, 1);
    // Full volume is set first so that the volume check below shows the new clip setting its own.
    music->setVolume(1);
    music->PlayScencGameMusic(6, 42.5f);
    EXPECT_EQ(Playing(), "Music6");
    EXPECT_FLOAT_EQ(Source()->volume, MusicPlayer::ClipVolume) << "a new clip plays at 0.9";
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 42.5f);
    music->Pause();
    EXPECT_EQ(Playing(), "");
    // The playhead is moved while paused: a second pause that stored the time again would keep 10
    // instead of 42.5.
    Source()->setTime(10);
    music->Pause();
    EXPECT_FLOAT_EQ(MusicPlayer::m_Player->m_AudioPlayerTime, 42.5f)
        << "a second pause keeps the first's place";
    music->Unpause();
    EXPECT_EQ(Playing(), "Music6");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 42.5f);
    music->Stop();
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 0);
    // Stop forgets the place but not the clip, so resuming needs no new play call.
    music->Unpause();
    EXPECT_EQ(Playing(), "Music6");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 0);
    music->SetCurrentTime(20);
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 20);
}

TEST_F(MusicPlayerTest, TheMenuPlaysTheDefaultTrackForALockedTieInLevelAndReplaysTheSameTrackFromItsStart) {
    // Level 20 is the tie-in level and all others belong to another set. Every level is locked, so
    // level 5 playing its own track below shows that a lock alone does not bring the default one.
    LevelSetDataModule::answers.GetLevelStateSource = [](int level) {
        return level == 20 ? LevelSetDataModule::ELevelSetName::IP
                           : LevelSetDataModule::ELevelSetName::HalloWeen;
    };
    UnlockDataModule::answers.GetLockStateSource = [](int) { return UnlockDataModule::eLockState::LOCK; };
    music->PlaySceneMenuMusic(20);
    EXPECT_EQ(Playing(), "Music36");
    // The remembered number is that of the track really played, 36, not that of the level asked
    // for, 20.
    EXPECT_EQ(MusicPlayer::mLastComeInNumber, 36);
    music->PlaySceneMenuMusic(5, 7.0f);
    EXPECT_EQ(Playing(), "Music5");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 7);
    // At 30 the three outcomes can be told apart: 30 if the repeat did nothing, 7 if it used the
    // skip time, 0 if it started over.
    Source()->setTime(30);
    music->PlaySceneMenuMusic(5, 7.0f);
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 0) << "the held clip from its start";
}

TEST_F(MusicPlayerTest, ARunOnTheLevelWhoseTrackPlaysInTheMenuReplaysTheHeldClipFromTheSkipTime) {
    music->PlaySceneMenuMusic(5);
    music->loadGameMusic(5);
    EXPECT_FALSE(MusicPlayer::mGameMusic) << "nothing is loaded again";
    // Here the skip time counts, unlike a repeated menu request, which starts the held clip at 0.
    music->PlayScencGameMusic(5, 12.0f);
    EXPECT_EQ(Playing(), "Music5");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 12);
}

TEST_F(MusicPlayerTest, AClipThatFailedToLoadLeavesTheRunWithoutMusic) {
    engine::test::LogCapture log;
    // Level 7 has no file, so there is no clip to hand to the play call, which must cope with that
    // and stay silent.
    music->loadGameMusic(7);
    music->PlayScencGameMusic(7, std::nullopt);
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(log.Contains("the run plays without music"));
}

TEST_F(MusicPlayerTest, OnlyAPackLevelHasAPreviewAndASecondTapDoesNotRestartIt) {
    music->PlaySceneTryMusic(5);
    EXPECT_EQ(Playing(), "") << "a level that ships with the app has none";
    music->PlaySceneTryMusic(50, 4.0f);
    EXPECT_EQ(Playing(), "Music50");
    EXPECT_EQ(MusicPlayer::mTryPlayMusic, 50);
    // A restart would put the playhead back at 4, so 9 proves that the second tap left the preview
    // alone.
    Source()->setTime(9);
    music->PlaySceneTryMusic(50, 4.0f);
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 9);
    EXPECT_TRUE(music->ifAssetMusicExists(50)) << "outside bundle mode";
    // Menu music clears the preview.
    music->PlaySceneMenuMusic(6);
    EXPECT_EQ(MusicPlayer::mTryPlayMusic, -1);
}

TEST_F(MusicPlayerTest, WhileDisabledThePlayerIgnoresPlayAndPause) {
    MusicPlayer::isEnabled = false;
    music->PlaySceneMenuMusic(5);
    EXPECT_EQ(Playing(), "");
    MusicPlayer::isEnabled = true;
    music->PlaySceneMenuMusic(5);
    // Disabled while the track sounds: the pause is ignored too, so the music goes on.
    MusicPlayer::isEnabled = false;
    music->Pause();
    EXPECT_EQ(Playing(), "Music5");
}

// In bundle mode a pack level's preview comes from its bundle some frames
// later. A request made meanwhile keeps its music: the late clip only lets
// its bundle go.
TEST_F(MusicPlayerTest, APreviewThatArrivesAfterANewerRequestNeverReplacesItsMusic) {
    // A second temporary folder takes the place of the device's data path, so the bundle is
    // written there. The path is changed before the bundle path is asked for.
    test::TempFolder device;
    const std::string previousDevice = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(device.str());
    const std::string bundle = game::PathManager::m_localAssetBundlePath() + "Pack/Music/Music50.ab";
    std::filesystem::create_directories(std::filesystem::path(bundle).parent_path());
    // The manifest's entry must match the name of the file stored in the archive, as that is how
    // the clip is found inside the bundle.
    ASSERT_TRUE(engine::test::WriteZip(
        bundle, {{"manifest.json", engine::test::BundleManifestText(
                                       "Pack/Music/Music50", "Music50", "",
                                       R"({"name":"Music50","type":"AudioClip","entry":"a/Music50.wav"})")},
                 {"a/Music50.wav", SilentWav(60)}}));
    // Bundle mode: a material manager that shows no world pictures.
    const auto materials = engine::GameObject::Create("Materials");
    materials->SetActive(false);
    game::MaterialManager::m_materialManager = materials->AddComponent<game::MaterialManager>();
    ASSERT_TRUE(MusicPlayer::IsBundleMode());

    // The superseded preview goes first. Its bundle must be gone by the end of that round, so the
    // second round has to load it again and then play it over the menu's Music5.
    for (const bool newerRequest : {true, false}) {
        SCOPED_TRACE(newerRequest ? "a newer request meanwhile" : "no other request");
        music->PlaySceneTryMusic(50);
        if (newerRequest) music->PlaySceneMenuMusic(5);
        // Both rounds get the same eight frames for the bundle to arrive, so only the newer
        // request can explain a different result.
        for (int i = 0; i < 8; ++i) engine::RunFrame(engine::Time::kDefaultStep);
        EXPECT_EQ(Playing(), newerRequest ? "Music5" : "Music50");
        // The bundle stays held exactly when its clip is the one playing.
        EXPECT_EQ(game::AssetBundleManager::m_assetBundles().contains("Pack/Music/Music50"), !newerRequest);
    }

    game::AssetBundleManager::Unload("");
    // The static is cleared before its object is destroyed, so that it never refers to a dead
    // manager.
    game::MaterialManager::m_materialManager = {};
    engine::Destroy(materials);
    engine::Application::SetPersistentDataPath(previousDevice);
}

}  // namespace
