#pragma once
// Sound sources and the device behind them. The engine mixes: each source
// keeps its own sample position, so `time` is exact, and the device either
// pulls mixed samples (desktop) or, headless, just advances every playing
// source by the real frame interval and records what was asked of it.
//
// Rules callers rely on: Play starts at `time`; Stop zeroes it; `time` reads
// back exactly what was set until the source advances; a playing source
// advances by the real interval x pitch, whatever the time scale; a loop
// wraps, a once clip stops at its end and goes back to 0. Without a clip
// `time` is 0 and cannot be set. PlayOneShot leaves `clip` and `time` alone.
// Sources are 2-D, placed only by panStereo (-1 left .. 1 right).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/media/AudioClip.h"

namespace engine {

namespace Audio {
void Advance(double seconds);
void Mix(std::span<float> out, int channels, int rate);
}  // namespace Audio

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    Asset<AudioClip> clip;
    float volume = 1, pitch = 1, panStereo = 0;
    bool mute = false, loop = false, playOnAwake = false;

    float time() const;
    void setTime(float seconds);
    int timeSamples() const;
    void setTimeSamples(int samples);
    bool isPlaying() const;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(Asset<AudioClip> clip, float volumeScale = 1);

    void OnEnable() override;

    // Moves the source on by `seconds` of real time (the device's clock).
    void Advance(double seconds);
    // Adds this source's sound for out.size() / channels frames at `rate`
    // and moves it on by that much.
    void MixInto(std::span<float> out, int channels, int rate);

private:
    struct Voice {
        Asset<AudioClip> clip;
        double position = 0;  // in clip frames
        float volumeScale = 1;
    };
    bool Playable() const;
    // Moves a voice by `frames` of its clip; false once a non-looping voice ended.
    static bool Move(Voice& voice, double frames, bool looping);
    void Record(const char* action, const Asset<AudioClip>& what, float volumeScale = 1);
    // Lists the source among those the device's step advances.
    void MarkSounding();
    // Playing, or holding a one-shot: a source that does not has nothing to move.
    bool Sounds() const { return m_playing || !m_oneShots.empty(); }
    // Whether the main voice is heard in the next mix.
    bool MixesMain() const;
    friend void Audio::Advance(double seconds);
    friend void Audio::Mix(std::span<float> out, int channels, int rate);

    double m_position = 0;
    float m_setTime = 0;
    bool m_timeExact = true;
    bool m_playing = false, m_paused = false;
    Asset<AudioClip> m_positionClip;  // the clip m_position belongs to
    std::vector<Voice> m_oneShots;
    bool m_sounding = false;  // in the list the device's step walks
    float m_inStepScale = 1;  // the main voice's share among sources in step with it (Audio::Mix)
};

// One request made of the device, for tests and logs.
struct AudioCall {
    int frame;
    std::string source, action, clip;
    float time, volume, pitch;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Called once per frame in the media step with the frame's real interval.
    virtual void Update(double seconds) = 0;
    // Whether the device keeps the sources' calls: only then are they made.
    virtual bool KeepsCalls() const { return false; }
    // Whether the device reads the clips' samples; for one that never does,
    // clips are decoded only when something else reads them.
    virtual bool ReadsSamples() const { return true; }
    virtual void Record(const AudioCall&) {}
};

// Headless: advances every source by the interval and keeps the calls.
class FakeAudioDevice : public AudioDevice {
public:
    void Update(double seconds) override;
    bool KeepsCalls() const override { return true; }
    bool ReadsSamples() const override { return false; }
    void Record(const AudioCall& call) override { m_calls.push_back(call); }
    const std::vector<AudioCall>& calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

private:
    std::vector<AudioCall> m_calls;
};

namespace Audio {
// Replaces the device (none restores the fake one), which moves the sources
// on by the real time from this call on.
void SetDevice(std::unique_ptr<AudioDevice> device);
AudioDevice& device();
FakeAudioDevice* fakeDevice();
// Every live source moves on by `seconds` (the fake device's update).
void Advance(double seconds);
// Mixes every live source into `out` (interleaved, added to what is there).
// Sources that started one clip at one moment (a row of obstacles striking
// on the beat) would add up in phase, k of them k times as loud as one: each
// is mixed at sqrt(k) / k, so that together they sound as loud as k sounds
// that are not in step.
void Mix(std::span<float> out, int channels, int rate);
// Registers the media-step update with the frame loop (once; sources do it).
void Install();
}  // namespace Audio

}  // namespace engine
