/*
 * Checks when a tile's sounds really start, at what volume, and which switches or limits hold them
 * back. The answers come from the list of calls kept by the fake audio device. The limiter lives
 * in Tile's statics and goes by the engine clock, so SetUp rebuilds it before a test and Wait
 * moves the time by hand. Tiles made by Sounding share one clip and have a main and an alternate
 * source.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "persistence/UserSettings.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

using engine::Ref;
using game::Tile;
using Danger = Tile::DangerType;
namespace shared = game::shared;

namespace {

class SoundsTest : public ::testing::Test {
protected:
    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    engine::Asset<engine::AudioClip> clip = engine::MakeAsset<engine::AudioClip>("hit", 4410, 1, 44100);
    // Numbers the tiles so that their names differ. The fixture is new for every test, so counting
    // starts at Tile0 and the third tile made is Tile2.
    int made = 0;

    void SetUp() override {
        // The reset comes before the lists are made, because it returns the limiter to its
        // uninitialised state and would undo them in the other order.
        Tile::ResetStaticsForTests();
        Tile::InitialiseAudioLimiterLists();
        game::UserSettings::SetSoundTo(true);
        // The main sound is held back until the run has started, so without this most of the tests
        // would count no plays.
        shared::GameManager::GameStarted = true;
        shared::GameManager::DisableSounds = false;
        game::Debuger::EnableLog = true;
        engine::Audio::fakeDevice()->ClearCalls();
    }
    void TearDown() override {
        game::Debuger::EnableLog = false;
        game::QvLog::LOG_PLAY_AUDIO = false;
        shared::GameManager::GameStarted = false;
        shared::GameManager::DisableSounds = false;
        game::UserSettings::SetSoundTo(true);
        Tile::ResetStaticsForTests();
    }

    // A tile with a main and an alternate sound source.
    Ref<Tile> Sounding(Danger danger, bool limited, bool mover = false, int typeVal = 1) {
        const std::string name = "Tile" + std::to_string(made++);
        auto tile = tree.Add<Tile>(name);
        tile->dangerType = danger;
        tile->TypeVal = typeVal;
        tile->HasAudio = tile->HasAltAudio = true;
        tile->hasLimitedAudioPlay = limited;
        tile->IsMover = mover;
        tile->AudioPlayer = tree.Add<engine::AudioSource>(name + "/sound");
        tile->AudioPlayer->clip = clip;
        tile->AltAudioPlayer = tree.Add<engine::AudioSource>(name + "/altSound");
        tile->AltAudioPlayer->clip = clip;
        return tile;
    }
    // Plays started on a source (by its object's name) since the last look,
    // with their volumes.
    std::vector<float> Plays(const std::string& sourceName = {}) {
        std::vector<float> volumes;
        // Reads the list without clearing it; an empty name accepts the plays of all sources.
        for (const auto& call : engine::Audio::fakeDevice()->calls())
            if (call.action == "Play" && (sourceName.empty() || call.source == sourceName))
                volumes.push_back(call.volume);
        return volumes;
    }
    // Clears the list after counting, so a number expected in a test covers just the plays since
    // the previous PlayCount.
    int PlayCount() {
        int count = static_cast<int>(Plays().size());
        engine::Audio::fakeDevice()->ClearCalls();
        return count;
    }
    static void Wait(double seconds) { engine::TimeControl::BeginFrame(seconds); }
};

TEST_F(SoundsTest, TheLimiterIsMadeByTheFirstConfiguredTile) {
    // Undoes the lists made by SetUp, so that configuring a tile has to make them.
    Tile::ResetStaticsForTests();
    auto first = tree.Add<Tile>("First");
    auto second = tree.Add<Tile>("Second");
    // Two tiles are configured in turn and the message below is expected once, so the second one
    // must find the lists ready and leave them.
    for (auto& tile : {first, second})
        tile->SetAttributes(tile->gameObject(), 0, 0, 0, 0, 0.5f, 0.5f, 0, 1, false, Tile::Type::Ground,
                            Tile::GroundType::Standard, Tile::PickupType::Null, Danger::Null,
                            Tile::AnimType::Null, game::Direction::Null, Tile::Edge::Null, std::nullopt);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "TILE Initialising Audio Playing Buffers"), 1);
    EXPECT_TRUE(Tile::statics.isAudioLimitInitialised);
    EXPECT_EQ(Tile::statics.currentPlayingAudioSources.size(), 855u);
    // Both lists are indexed by the danger type's number and therefore need the same length.
    EXPECT_EQ(Tile::statics.timePlayLasts.size(), 855u);
}

TEST_F(SoundsTest, ADangerTypePlaysTwiceABurstAndAgainAfterAQuietTime) {
    Wait(1.0);
    std::vector<Ref<Tile>> hammers;
    for (int i = 0; i < 8; ++i) hammers.push_back(Sounding(Danger::Binary, true));
    // Five different tiles ask and two are heard, so the limit counts by danger type and not by
    // tile.
    for (int i = 0; i < 5; ++i) hammers[i]->PlaySound();
    EXPECT_EQ(PlayCount(), 2);
    // Another type has a limiter of its own.
    auto crusher1 = Sounding(Danger::Crusher, true);
    auto crusher2 = Sounding(Danger::Crusher, true);
    auto crusher3 = Sounding(Danger::Crusher, true);
    crusher1->PlaySound();
    crusher2->PlaySound();
    crusher3->PlaySound();
    EXPECT_EQ(PlayCount(), 2);
    // Not yet quiet long enough.
    Wait(0.1);
    // This request, 0.1 s after the last play, is dropped and must not restart the quiet time.
    hammers[5]->PlaySound();
    EXPECT_EQ(PlayCount(), 0);
    // The quiet time counts from the last play, not the last request; the
    // play that ends it is the first of the next burst.
    Wait(0.1);
    // Now 0.2 s have passed since the last play but only 0.1 s since the dropped request. Had that
    // request counted, all three calls here would be silent.
    hammers[5]->PlaySound();
    hammers[6]->PlaySound();
    hammers[7]->PlaySound();
    EXPECT_EQ(PlayCount(), 2);
    // The count belongs to the current burst: hammers 5 and 6 bring it to 2, and the two plays of
    // the first burst are no longer in it.
    EXPECT_EQ(Tile::statics.currentPlayingAudioSources[static_cast<size_t>(Danger::Binary)], 2);
}

TEST_F(SoundsTest, MoversShareOneLimiterOfFive) {
    Wait(1.0);
    std::vector<Ref<Tile>> movers;
    // The danger types alternate, three tiles of each. With a limiter for each type no more than
    // three requests would meet it, so the sixth one being dropped shows that movers share theirs.
    for (int i = 0; i < 6; ++i) movers.push_back(Sounding(i % 2 ? Danger::Null : Danger::Danger, true, true));
    for (auto& mover : movers) mover->PlaySound();
    EXPECT_EQ(PlayCount(), 5);
    Wait(0.05);
    movers[0]->PlaySound();
    EXPECT_EQ(PlayCount(), 0);
    Wait(0.06);
    // 0.05 + 0.06 s make 0.11 s since the last play, which is enough for movers; the request at
    // 0.05 s was too early.
    movers[0]->PlaySound();
    EXPECT_EQ(PlayCount(), 1);
    // A mover without the limiter plays every time.
    auto free = Sounding(Danger::Null, false, true);
    for (int i = 0; i < 7; ++i) free->PlaySound();
    EXPECT_EQ(PlayCount(), 7);
}

TEST_F(SoundsTest, VolumesOfMainAlternateAndLaserTriggerSounds) {
    // The main sound is at full volume for type values 77 and 78 and at half for 79. The laser
    // plays at half although its value is 77, so the danger type matters too. The list keeps the
    // order of the calls.
    Sounding(Danger::Null, false, false, 77)->PlaySound();
    Sounding(Danger::Null, false, false, 78)->PlaySound();
    Sounding(Danger::Null, false, false, 79)->PlaySound();
    Sounding(Danger::Laser, true, false, 77)->PlaySound();
    Sounding(Danger::Laser, false, false, 5)->PlayAltSound();
    EXPECT_EQ(Plays(), (std::vector<float>{1.0f, 1.0f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(SoundsTest, SwitchesAndTheRunStartGateTheSounds) {
    auto hammer = Sounding(Danger::Binary, true);
    game::UserSettings::SetSoundTo(false);
    hammer->PlaySound();
    hammer->PlayAltSound();
    EXPECT_EQ(PlayCount(), 0);
    // The sound setting is looked at before the limiter, so a muted request uses up none of the
    // burst.
    EXPECT_EQ(Tile::statics.currentPlayingAudioSources[static_cast<size_t>(Danger::Binary)], 0);

    game::UserSettings::SetSoundTo(true);
    shared::GameManager::DisableSounds = true;
    hammer->PlaySound();
    hammer->PlayAltSound();
    EXPECT_EQ(PlayCount(), 0);

    // Before the first tap only the main sound waits.
    shared::GameManager::DisableSounds = false;
    shared::GameManager::GameStarted = false;
    hammer->PlaySound();
    EXPECT_EQ(PlayCount(), 0);
    hammer->PlayAltSound();
    EXPECT_EQ(PlayCount(), 1);
}

TEST_F(SoundsTest, MissingSoundsAreReportedAndNothingPlays) {
    auto silent = tree.Add<Tile>("Silent");
    silent->PlaySound();
    silent->PlayAltSound();
    // The missing main sound is logged as Info and the missing alternate one as Error, so the two
    // counts ask for different severities.
    EXPECT_EQ(
        log.Count(
            engine::LogSeverity::Info,
            "TILE: ERROR: Attempt to PlaySound() on a tile WITHOUT a predefined sound effect: Ground.TileX "
            "@ (0, 0)"),
        1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "TILE: ERROR: Attempt to PlayAltSound() on a tile WITHOUT a predefined sound effect: "
                        "Ground.TileX @ (0, 0)"),
              1);
    // Here the flags promise sounds but no source is attached. Both calls have to return without
    // using the null source.
    auto sourceless = tree.Add<Tile>("Sourceless");
    sourceless->HasAudio = sourceless->HasAltAudio = true;
    sourceless->dangerType = Danger::Crusher;
    sourceless->PlaySound();
    sourceless->PlayAltSound();
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Info,
                  "Tile: No Audio Player attached when Has Audio Set to true with danger type: Crusher"),
        1);
    EXPECT_EQ(PlayCount(), 0);
}

TEST_F(SoundsTest, ThePlayTraceNamesTheTileAndClipEvenForADroppedPlay) {
    game::QvLog::LOG_PLAY_AUDIO = true;
    auto first = Sounding(Danger::Binary, true);
    auto second = Sounding(Danger::Binary, true);
    auto third = Sounding(Danger::Binary, true);
    first->PlaySound();
    second->PlaySound();
    third->PlaySound();
    EXPECT_EQ(PlayCount(), 2);
    // Tile2 made the third request, which the limit of two drops. Its line is still there, so the
    // trace does not depend on the play going through.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "播放声音 Tile2 : hit"), 1);
}

TEST_F(SoundsTest, ABackwardQueryPlaysTheTileSound) {
    auto query = Sounding(Danger::Null, false, false, 5);
    query->QueryEnd();
    // Asking for "sound" by name leaves "altSound" out, so this shows the main source playing, at
    // the half volume of type value 5.
    EXPECT_EQ(Plays("sound"), (std::vector<float>{0.5f}));
}

}  // namespace
