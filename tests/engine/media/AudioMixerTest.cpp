#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/media/AudioMixer.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;

// A mono tone of `frames` at `level`, 1 kHz.
std::vector<float> Tone(size_t frames, float level) {
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i)
        samples[i] = level * static_cast<float>(std::sin(2.0 * 3.14159265358979 * 1000.0 * i / kRate));
    return samples;
}

float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

size_t LookAhead() {
    return static_cast<size_t>(std::lround(Limiter::kLookAheadSeconds * kRate));
}

TEST(LimiterTest, QuietSoundPassesUnchangedButForTheLookAhead) {
    Limiter limiter(1, kRate);
    const std::vector<float> in = Tone(4800, 0.9f);
    std::vector<float> out = in;
    limiter.Process(out);
    const size_t delay = LookAhead();
    for (size_t i = 0; i < delay; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (size_t i = delay; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - delay]) << i;
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(LimiterTest, LoudSoundStaysBelowTheCeilingAndRecoversAfterwards) {
    // A quiet stretch, a burst at twice full scale (even a single sample),
    // then quiet again: nothing leaves at or above the ceiling, the burst
    // comes down smoothly and the quiet after it comes back to its level.
    std::vector<float> in = Tone(kRate, 0.5f);
    const std::vector<float> loud = Tone(kRate / 10, 2.0f);
    std::copy(loud.begin(), loud.end(), in.begin() + kRate / 4);
    in[kRate / 2] = -3.0f;
    for (size_t chunk : {size_t{1}, size_t{480}, size_t{kRate}}) {
        Limiter limiter(1, kRate);
        std::vector<float> out = in;
        for (size_t at = 0; at < out.size(); at += chunk)
            limiter.Process(std::span<float>(out).subspan(at, std::min(chunk, out.size() - at)));
        EXPECT_LE(Peak(out), Limiter::kCeiling) << chunk;
        EXPECT_GT(Peak(out, kRate / 4, kRate / 4 + kRate / 10), 0.9f) << "the burst is still loud";
        EXPECT_NEAR(Peak(out, kRate / 10, kRate / 5), 0.5f, 0.01f) << "before the burst";
        EXPECT_NEAR(Peak(out, kRate * 9 / 10, kRate), 0.5f, 0.01f) << "the gain came back";
        // Into and out of the burst the gain moves smoothly: no step between
        // samples larger than the limited tone itself makes.
        float step = 0;
        for (size_t i = kRate / 5; i < kRate * 2 / 5; ++i)
            step = std::max(step, std::abs(out[i] - out[i - 1]));
        EXPECT_LT(step, 0.2f) << chunk;
    }
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::SetDevice(nullptr); }
    void TearDown() override { Audio::SetDevice(nullptr); }
    test::TreeBuilder tree;
};

TEST_F(MixerTest, TheMeterSeesTheSumBeforeAndAfterTheLimiter) {
    // Two tones at 0.8 each, not in step: their sum passes full scale even at
    // the mix's level; what goes out does not.
    for (const char* name : {"A", "B"}) {
        auto clip = MakeAsset<AudioClip>(std::string("Tone") + name, kRate, 1, kRate);
        const std::vector<float> tone = Tone(kRate, 0.8f);
        clip->SetData(tone, 0);
        auto source = tree.Add<AudioSource>(name);
        source->clip = clip;
        source->Play();
    }
    Audio::SetDevice(std::make_unique<MeteringAudioDevice>());
    for (int frame = 0; frame < 30; ++frame) Audio::device().Update(1.0 / 60.0);
    const AudioMeter& meter = Audio::meter();
    EXPECT_EQ(meter.frames, kRate / 2);
    EXPECT_NEAR(meter.inputPeak, 1.6f * Audio::kMixLevel, 0.01f);
    EXPECT_GT(meter.overs, 1000);
    EXPECT_LE(meter.peak, Limiter::kCeiling);
    EXPECT_GT(meter.peak, 0.9f);
    // A new device starts a new count.
    Audio::SetDevice(std::make_unique<MeteringAudioDevice>());
    EXPECT_EQ(Audio::meter().frames, 0);
    EXPECT_EQ(Audio::meter().overs, 0);
}

// Sources that started one clip at one moment add up as sounds out of step
// do (the root of their count), not in phase; one started later, or another
// clip, is a voice of its own. The sum is mixed at the mix's level.
TEST_F(MixerTest, SourcesInStepAddUpAsSoundsOutOfStepAtTheMixLevel) {
    auto clip = MakeAsset<AudioClip>("Strike", kRate, 1, kRate);
    const std::vector<float> level(kRate, 0.1f);
    clip->SetData(level, 0);
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 7; ++i) {
        sources.push_back(tree.Add<AudioSource>("S" + std::to_string(i)));
        sources.back()->clip = clip;
    }
    const auto mixed = [&] {
        std::vector<float> out(64, 0.0f);
        Audio::MixOut(out, 2, kRate);
        return Audio::meter().inputPeak;
    };
    Audio::SetDevice(std::make_unique<MeteringAudioDevice>());
    for (int i = 0; i < 6; ++i) sources[static_cast<size_t>(i)]->Play();
    EXPECT_NEAR(mixed(), 0.1f * std::sqrt(6.0f) * Audio::kMixLevel, 1e-4f) << "six in step";

    Audio::SetDevice(std::make_unique<MeteringAudioDevice>());
    sources[6]->Play();  // started 32 frames after the others
    EXPECT_NEAR(mixed(), (0.1f * std::sqrt(6.0f) + 0.1f) * Audio::kMixLevel, 1e-4f) << "and one later";
}

TEST_F(MixerTest, TheMeteringDeviceMovesSourcesByTheTimeGivenInWholeSamples) {
    auto clip = MakeAsset<AudioClip>("Silence", 10 * kRate, 1, kRate);
    auto source = tree.Add<AudioSource>("Music");
    source->clip = clip;
    source->Play();
    Audio::SetDevice(std::make_unique<MeteringAudioDevice>());
    // 1/7 s is not a whole number of samples: what is left over is mixed
    // later, never lost.
    for (int frame = 0; frame < 63; ++frame) Audio::device().Update(1.0 / 7.0);
    EXPECT_NEAR(source->time(), 9.0f, 1e-4f);
    EXPECT_NEAR(static_cast<double>(Audio::meter().frames), 9.0 * kRate, 1.0);
}

// A measured run shows which of its sounds it played: the device counts the
// plays of each clip by name, a stop or a play with no clip counting none.
TEST_F(MixerTest, TheMeteringDeviceCountsThePlaysOfEachClip) {
    Audio::SetDevice(std::make_unique<MeteringAudioDevice>());
    auto gem = MakeAsset<AudioClip>("Pickup", kRate / 10, 1, kRate);
    auto crash = MakeAsset<AudioClip>("Explode", kRate / 10, 1, kRate);
    auto source = tree.Add<AudioSource>("Ball");
    source->clip = gem;
    source->Play();
    source->Play();
    source->Stop();
    source->PlayOneShot(crash);
    auto silent = tree.Add<AudioSource>("Silent");
    silent->Play();
    const auto* device = dynamic_cast<const MeteringAudioDevice*>(&Audio::device());
    ASSERT_TRUE(device);
    EXPECT_EQ(device->plays(), (std::map<std::string, int>{{"Explode", 1}, {"Pickup", 2}}));
}

}  // namespace
