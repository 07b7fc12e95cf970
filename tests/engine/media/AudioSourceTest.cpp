/*
 * Steps audio sources by fixed frames or by direct mixing, and checks their position, playing
 * state and the calls that reach a fake device. The fixture puts one source in a scene tree; most
 * tests give it silent clips, where only the length matters, and read its time after a known
 * number of frames. Expected times are the frames run times 0.1 s, adjusted for pitch, pauses and
 * looping. The last test fills a clip with real samples and pulls output through the mixer, which
 * moves the source by the frames it consumes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"

using namespace engine;

namespace {

// A silent clip of `seconds` at 1000 frames per second.
Asset<AudioClip> Clip(const char* name, float seconds) {
    // One channel. The cast drops any fraction of a frame; 0.5 s gives 500 frames.
    return MakeAsset<AudioClip>(name, static_cast<int>(seconds * 1000), 1, 1000);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = tree.Add<AudioSource>("MusicPlayer");
        // The device is reached through a static call, so its record outlives a test; clearing it
        // lets calls be indexed from 0.
        Audio::fakeDevice()->ClearCalls();
    }
    test::TreeBuilder tree;
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, TimeReadsBackExactlyUntilTheSourceAdvances) {
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->setTime(3);  // no clip: cannot be set
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->clip = Clip("Music5", 10);
    // At 1000 frames per second this lies between two frames (1234.57), so the exact read-back
    // shows that the set value is not rounded to a frame.
    const float odd = 1.23456789f;
    source->setTime(odd);
    EXPECT_EQ(source->time(), odd);
    source->Play();
    EXPECT_EQ(source->time(), odd);
    // Real time moves it, whatever the time scale; pitch speeds it up.
    Time::setScale(0);
    source->pitch = 2;
    tree.Frames(3, 0.1);
    EXPECT_NEAR(source->time(), odd + 0.6f, 1e-4f);
    EXPECT_TRUE(source->isPlaying());
    source->setTime(99);  // clamped to the length
    EXPECT_FLOAT_EQ(source->time(), 10);
}

TEST_F(AudioSourceTest, StopPauseLoopAndEnd) {
    source->clip = Clip("Short", 0.5f);
    source->Play();
    tree.Frames(2, 0.1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Paused frames add nothing: the time stays at the 0.2 reached before the pause.
    tree.Frames(2, 0.1);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->UnPause();
    tree.Frames(3, 0.1);  // reaches 0.5: a once clip stops and rewinds
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);

    source->loop = true;
    // 0.4 plus two frames is 0.6, which wraps past the length of 0.5 to 0.1.
    source->setTime(0.4f);
    source->Play();
    tree.Frames(2, 0.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->Stop();
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_FALSE(source->isPlaying());

    // Swapping the clip under a playing source ends playback; Play starts the new one at 0.
    source->Play();
    source->clip = Clip("Other", 5);
    tree.Frame(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->Play();
    tree.Frame(0.1);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
}

TEST_F(AudioSourceTest, SourcesDestroyedOrSwitchedOffWhileSoundingLeaveTheOthersMoving) {
    const Ref<AudioSource> other = tree.Add<AudioSource>("Other"), shots = tree.Add<AudioSource>("Shots");
    source->clip = other->clip = Clip("Long", 10);
    source->Play();
    other->Play();
    shots->PlayOneShot(Clip("Pickup", 0.2f));
    tree.Frame(0.1);
    // The 0.2 s one-shot is only half played here, so its source goes away while still sounding.
    Destroy(shots->gameObject());
    other->gameObject()->SetActive(false);
    tree.Frames(2, 0.1);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    // A switched-off source stands still and moves on once back.
    other->gameObject()->SetActive(true);
    // The frame before the switch-off and this one count, the two between do not: 0.2.
    tree.Frame(0.1);
    EXPECT_NEAR(other->time(), 0.2f, 1e-4f);
    Destroy(source->gameObject());
    tree.Frame(0.1);
    EXPECT_NEAR(other->time(), 0.3f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotsLeaveClipAndTimeAndTheDeviceRecordsCalls) {
    auto music = Clip("Music36", 10);
    source->clip = music;
    source->setTime(2);
    source->volume = 0.9f;
    source->PlayOneShot(Clip("Pickup", 0.2f), 0.5f);
    EXPECT_TRUE(source->clip == music);
    EXPECT_FLOAT_EQ(source->time(), 2);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->Stop();
    std::vector<std::string> calls;
    for (const auto& c : Audio::fakeDevice()->calls()) calls.push_back(c.action + " " + c.clip);
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayOneShot Pickup", "Play Music36", "Stop Music36"}));
    // The one-shot's own scale times the source volume: 0.5 x 0.9.
    EXPECT_FLOAT_EQ(Audio::fakeDevice()->calls()[0].volume, 0.45f);
    EXPECT_EQ(Audio::fakeDevice()->calls()[0].source, "MusicPlayer");
}

TEST_F(AudioSourceTest, MixesVolumePanAndMovesBySamples) {
    auto tone = MakeAsset<AudioClip>("Tone", 4, 1, 4);
    const float samples[] = {1, 0.5f, 0.25f, 0.125f};
    tone->SetData(samples, 0);
    source->clip = tone;
    source->volume = 0.5f;
    source->panStereo = 1;  // right only
    source->Play();
    std::vector<float> out(4, 0);  // two stereo frames at the clip's rate
    // The right channel gets 1 x 0.5 and 0.5 x 0.5. Two frames at 4 per second move the time to
    // 0.5.
    Audio::Mix(out, 2, 4);
    EXPECT_EQ(out, (std::vector<float>{0, 0.5f, 0, 0.25f}));
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    // Mute silences the output but not the movement: the last two frames are still consumed.
    source->mute = true;
    std::fill(out.begin(), out.end(), 0.0f);
    Audio::Mix(out, 2, 4);
    EXPECT_EQ(out, (std::vector<float>(4, 0)));
    EXPECT_FALSE(source->isPlaying());  // the clip ran out
}

}  // namespace
