#pragma once
// The sound card through SDL2's audio queue. The engine mixes on the main
// thread: each frame the device tops the queue up to a fixed lead of mixed
// samples, so every source moves on by exactly the samples it has played
// into the queue and its `time` stays sample-exact. The mix goes through
// the engine's limiter (AudioMixer.h), so nothing queued reaches full scale.
// The card's own thread only drains the queue, so no engine state is
// touched off the main thread.

#include <cstdint>
#include <vector>

#include "engine/media/AudioSource.h"

namespace engine::sdl {

// Frames to mix now so that `queued` frames become `lead` again; never negative.
int FramesToMix(int queued, int lead);

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    // About 50 ms ahead: three frames at 60 Hz absorb a late frame.
    static constexpr int kLeadFrames = 2400;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False when no audio device opened; sources then advance by the frame's
    // interval as headless.
    bool ok() const { return m_device != 0; }
    void Update(double seconds) override;

private:
    uint32_t m_device = 0;
    std::vector<float> m_buffer;
};

}  // namespace engine::sdl
