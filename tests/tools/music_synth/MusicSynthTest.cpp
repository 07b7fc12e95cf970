#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Arrangement.h"
#include "Render.h"
#include "Score.h"
#include "Voices.h"
#include "Vorbis.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"

namespace {

using namespace tools::music;

// World 1 rolls 5.98125 rows a second of game time, at the run's time scale.
constexpr double kWorld1RowsPerSecond = 5.98125 * kRunTimeScale;

Score ScoreOrFail(int world) {
    std::string error;
    auto score = ScoreOf(world, error);
    EXPECT_TRUE(score) << error;
    return score.value_or(Score{});
}

// The mean size of the samples in [from, to) seconds.
double Level(const std::vector<float>& samples, double from, double to) {
    size_t first = static_cast<size_t>(std::max(0.0, from) * kSampleRate);
    size_t last = std::min(samples.size(), static_cast<size_t>(to * kSampleRate));
    double sum = 0;
    for (size_t i = first; i < last; ++i) sum += std::abs(samples[i]);
    return last > first ? sum / static_cast<double>(last - first) : 0.0;
}

TEST(MusicScoreTest, BeatsFallOnTheWorldsBeatRowsAtTheBallsSpeed) {
    const Score score = ScoreOrFail(1);
    // The run starts on row 2; the beat rows are 6, 12, 18 ...
    ASSERT_GT(score.beats.size(), 3u);
    EXPECT_NEAR(score.beats[0], 4 / kWorld1RowsPerSecond, 1e-4);
    for (size_t k = 1; k < score.beats.size(); ++k)
        EXPECT_NEAR(score.beats[k] - score.beats[k - 1], 6 / kWorld1RowsPerSecond, 1e-4) << k;
    // The goal row 500 lies in beat 83 (row 504); the track plays to the end
    // of its bar and two bars more.
    EXPECT_EQ(score.goalBeat, 83);
    EXPECT_EQ(score.beats.size(), 84u + kTailBeats + 1);
    EXPECT_GE(score.beats.back(), SecondsToRow(1, 500));
    EXPECT_NEAR(score.length, score.beats.back() + kReleaseSeconds, 1e-9);

    // A world whose speed ramps up: the beats come closer until the top speed.
    const Score ramp = ScoreOrFail(5);
    EXPECT_LT(ramp.beats[41] - ramp.beats[40], ramp.beats[1] - ramp.beats[0]);
    EXPECT_NEAR(ramp.beats[150] - ramp.beats[149], ramp.beatLength / (8.0 * kRunTimeScale), 1e-4);
}

TEST(MusicScoreTest, EachThemeOpensASectionAtTheNearestBar) {
    // World 1's themes: 1 from row 0, then 2 at 105, 3 at 207, 6 at 312, 1 at 415.
    const Score score = ScoreOrFail(1);
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {16, 2}, {32, 3}, {52, 6}, {68, 1}};
    ASSERT_EQ(score.sections.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(score.sections[i].firstBeat, expected[i].first) << i;
        EXPECT_EQ(score.sections[i].themeNumber, expected[i].second) << i;
    }
}

TEST(MusicScoreTest, WorldsWithoutAScoreAreRefused) {
    for (int world : {0, -3, 96}) {
        std::string error;
        EXPECT_FALSE(ScoreOf(world, error)) << world;
        EXPECT_NE(error.find("no design record"), std::string::npos) << error;
    }
}

// A score of `beats` beats `period` seconds apart, in the given sections.
Score EvenScore(int world, float beatLength, double period, int beats, std::vector<Section> sections) {
    Score score;
    score.world = world;
    score.beatLength = beatLength;
    for (int k = 0; k < beats; ++k) score.beats.push_back(0.3 + period * k);
    score.goalBeat = beats - kTailBeats - 1;
    score.sections = std::move(sections);
    score.length = score.beats.back() + kReleaseSeconds;
    return score;
}

TEST(MusicArrangementTest, TempoStyleAndKeyComeFromTheWorldsBeatAndSpeed) {
    // World 1: a beat of 6 rows at 5.98 rows a second, sped up by the run's
    // time scale: 74.8 beats of the design a minute, twice that in the music.
    const Arrangement first = ArrangementOf(ScoreOrFail(1));
    EXPECT_NEAR(first.tempo, 2 * 60 * kWorld1RowsPerSecond / 6, 0.01);
    EXPECT_STREQ(first.style->name, "trance");
    EXPECT_STREQ(first.mode, "minor");
    EXPECT_EQ(first.key, 28);

    const struct {
        double period;
        float beatLength;
        const char* style;
        const char* mode;
    } cases[] = {
        {0.9, 7, "house", "major"},
        {0.8, 6, "trance", "minor"},
        {0.7, 5, "breakbeat", "Dorian"},
        {0.6, 6, "drum and bass", "minor"},
    };
    for (const auto& c : cases) {
        const Arrangement a = ArrangementOf(EvenScore(2, c.beatLength, c.period, 40, {{0, 1}}));
        EXPECT_STREQ(a.style->name, c.style) << c.period;
        EXPECT_STREQ(a.mode, c.mode) << c.period;
        // A fifth above world 1's key.
        EXPECT_EQ(a.key, 35) << c.period;
    }
}

TEST(MusicArrangementTest, EachSectionHasItsColourAndATuneOfItsTheme) {
    // World 1's sections: themes 1, 2, 3, 6 and 1 again.
    const Arrangement a = ArrangementOf(ScoreOrFail(1));
    ASSERT_EQ(a.sections.size(), 5u);
    for (size_t i = 1; i < a.sections.size(); ++i)
        EXPECT_NE(a.sections[i].colour, a.sections[i - 1].colour) << "sections " << i - 1 << " and " << i;
    for (const auto& section : a.sections) {
        ASSERT_FALSE(section.motif.empty());
        EXPECT_EQ(section.answer.size(), section.motif.size());
        for (const Note& note : section.motif) {
            EXPECT_GE(note.step, 0);
            EXPECT_LE(note.step + note.length, kStepsPerBar);
        }
    }
    // The theme that comes back brings its tune and its chords back.
    const auto same = [](const Note& x, const Note& y) { return x.step == y.step && x.degree == y.degree; };
    EXPECT_TRUE(std::ranges::equal(a.sections[0].motif, a.sections[4].motif, same));
    EXPECT_EQ(a.sections[0].progression, a.sections[4].progression);
    EXPECT_FALSE(std::ranges::equal(a.sections[0].motif, a.sections[1].motif, same));
    // The same theme in another world has another tune.
    const Arrangement other = ArrangementOf(EvenScore(2, 6, 0.8, 40, {{0, 1}}));
    EXPECT_FALSE(std::ranges::equal(a.sections[0].motif, other.sections[0].motif, same));
}

TEST(MusicRenderTest, EveryBeatStrikesAndTheTrackRingsOut) {
    // Four bars at 100 beats a minute, in two sections.
    const Score score = EvenScore(1, 6, 0.6, 17, {{0, 1}, {8, 2}});

    const std::vector<float> samples = Render(score);
    ASSERT_EQ(samples.size(), static_cast<size_t>(score.length * kSampleRate) + 1);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, 0.9f);
    EXPECT_GT(peak, 0.5f);
    for (double beat : score.beats)
        EXPECT_GT(Level(samples, beat, beat + 0.03), 1.5 * Level(samples, beat - 0.06, beat - 0.02)) << beat;
    EXPECT_LT(Level(samples, 0.0, 0.28), 0.01) << "nothing before the first beat";
    EXPECT_GT(Level(samples, score.length - 1.6, score.length - 1.2), 0.005) << "the last chord rings";
    EXPECT_EQ(Render(score), samples) << "the same score renders the same samples";

    const std::vector<uint8_t> wav = EncodeWav(samples, kSampleRate);
    ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
    auto clip = engine::Resources::LoadFrom("AudioClip", engine::ResourceData{"Music", "Music", wav});
    ASSERT_TRUE(clip.is<engine::AudioClip>());
    EXPECT_EQ(clip.as<engine::AudioClip>()->frequency(), kSampleRate);
    EXPECT_NEAR(clip.as<engine::AudioClip>()->length(), score.length, 1e-3);

    // As Ogg Vorbis: the same length and rate, far fewer bytes, the same
    // bytes from the same samples, and the beats still strike.
    std::string error;
    const std::vector<uint8_t> ogg = EncodeOgg(samples, kSampleRate, error);
    ASSERT_FALSE(ogg.empty()) << error;
    EXPECT_LT(ogg.size() * 8, wav.size());
    EXPECT_EQ(EncodeOgg(samples, kSampleRate, error), ogg);
    auto decoded = engine::Resources::LoadFrom("AudioClip", engine::ResourceData{"Music", "Music", ogg});
    ASSERT_TRUE(decoded.is<engine::AudioClip>());
    const auto oggClip = decoded.as<engine::AudioClip>();
    EXPECT_EQ(oggClip->frequency(), kSampleRate);
    EXPECT_NEAR(oggClip->length(), score.length, 0.01);
    const std::vector<float> heard(oggClip->data().begin(), oggClip->data().end());
    for (double beat : score.beats)
        EXPECT_GT(Level(heard, beat, beat + 0.03), 1.5 * Level(heard, beat - 0.06, beat - 0.02)) << beat;

    // Read for its layout and length alone, as for a device that never
    // mixes, the stream states the length its decoding gives (which the
    // run's clock follows), and its samples are the same once read.
    const auto now = engine::AudioClip::Decode(ogg, "Music");
    const auto later = engine::AudioClip::DecodeOnUse(ogg, "Music");
    ASSERT_TRUE(now && later);
    EXPECT_EQ(later->samples(), now->samples());
    EXPECT_EQ(later->channels(), now->channels());
    EXPECT_EQ(later->frequency(), now->frequency());
    EXPECT_TRUE(std::ranges::equal(later->data(), now->data()));
}

// A voice adds itself over its own time alone: one of no length, or of a
// length below zero (a note whose end a score puts before its start), adds
// nothing at all.
TEST(MusicRenderTest, AVoiceSoundsOnlyOverItsOwnLength) {
    struct Case {
        double start, seconds;
        size_t sounding;
    };
    const Case cases[] = {{0.5, 0.25, kSampleRate / 4}, {0.0, 0.0, 0}, {0.0, -0.5, 0}, {0.2, -0.1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " for " + std::to_string(c.seconds));
        Track track(2.0);
        track.Add(c.start, c.seconds, [] { return 1.0; });
        EXPECT_EQ(static_cast<size_t>(std::ranges::count(track.samples(), 1.0f)), c.sounding);
    }
}

TEST(MusicBuildTest, TheFirstWorldsTrackIsWhereTheMusicPlayerLoadsItAndCoversTheWorld) {
    engine::test::LogCapture log;
    auto clip = engine::Resources::Load<engine::AudioClip>("Base/Music/Music1");
    ASSERT_TRUE(clip) << "built into the build's generated resources";
    EXPECT_GT(clip->length(), SecondsToRow(1, 500) + 2.0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
    engine::Resources::UnloadAsset(clip);
}

// What the game carries plays below full scale, whatever the mixer adds: the
// tracks of the built-in worlds as the player decodes them (the encoder's
// ripple included), and every sound effect a run plays over them.
TEST(MusicBuildTest, EveryTrackTheGameCarriesAndEverySoundEffectStaysBelowFullScale) {
    engine::test::LogCapture log;
    const auto peakOf = [](const std::string& path) {
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        EXPECT_TRUE(clip) << path;
        float peak = 0;
        if (clip)
            for (float s : clip->data()) peak = std::max(peak, std::abs(s));
        engine::Resources::UnloadAsset(clip);
        return peak;
    };
    float loudest = 0;
    for (int world : {ROLLING_SHIPPED_WORLD_NUMBERS}) {
        const float peak = peakOf("Base/Music/Music" + std::to_string(world));
        loudest = std::max(loudest, peak);
        EXPECT_LT(peak, 0.95f) << "world " << world;
        EXPECT_GT(peak, 0.3f) << "world " << world << " is nearly silent";
    }
    for (const char* effect : {"Pickup", "Crown", "Box", "Explode", "Obstacle", "Checkpoint", "Jump",
                               "Fragile", "Shield", "SuperJump", "SuccessiveJump", "Accelerate",
                               "Deceleration", "Teleport", "FloatingUse", "FloatingTrigger", "Pendulum"}) {
        const float peak = peakOf(std::string("Base/World/Sounds/") + effect);
        EXPECT_LT(peak, 0.95f) << effect;
        EXPECT_GT(peak, 0.1f) << effect << " is nearly silent";
        loudest = std::max(loudest, peak);
    }
    std::printf("loudest sample %.3f\n", loudest);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

}  // namespace
