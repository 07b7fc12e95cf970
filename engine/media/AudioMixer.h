#pragma once
// The last stage before the sound card: every source summed and taken down
// to the mix's level, then a peak limiter that keeps the sum below full
// scale, and a meter of what went out. The mix's level leaves the headroom
// that a world's music at its loudest, a gem and a crown picked up at once
// and a row of obstacles striking need together, so that the sum stays below
// full scale in play; past it the sound would click and crackle, so should
// more ever coincide, the limiter turns the whole sum down just before such
// a peak (it looks a little ahead) and lets it back up slowly afterwards. No
// sample it hands on goes past its ceiling, below full scale.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/media/AudioSource.h"

namespace engine {

class Limiter {
public:
    // About -0.5 dBFS: no sample leaves louder.
    static constexpr float kCeiling = 0.944f;
    // How far it looks ahead (and so delays the sound): 1.5 ms.
    static constexpr double kLookAheadSeconds = 0.0015;
    // How long the gain takes to come most of the way back after a peak.
    static constexpr double kReleaseSeconds = 0.12;

    Limiter(int channels, int rate);

    // Limits interleaved frames in place. The output lags the input by the
    // look-ahead: the first frames out are the previous call's last ones (or
    // silence at the start).
    void Process(std::span<float> interleaved);

    int channels() const { return m_channels; }
    int rate() const { return m_rate; }
    // The gain applied to the last frame out (1 when nothing is held down).
    float gain() const { return m_gain; }

private:
    // The frame's gain to stay below the ceiling: 1 for a quiet frame.
    float NeededGain(const float* frame) const;

    int m_channels, m_rate;
    size_t m_delay;                  // frames of look-ahead
    std::vector<float> m_ring;       // the delayed frames, m_delay + 1 of them
    std::vector<float> m_ringGains;  // each delayed frame's needed gain
    size_t m_head = 0;               // the slot the next frame goes into
    // The smallest needed gain ahead, as a queue of slots whose gains rise.
    std::vector<size_t> m_minimum;
    size_t m_minFirst = 0, m_minCount = 0;
    float m_gain = 1, m_attack, m_release;
};

// What the mixer handed to the card since the device was set.
struct AudioMeter {
    float peak = 0;       // the largest sample out, after the limiter
    float inputPeak = 0;  // the largest sample of the sum at the mix's level, before it
    int64_t overs = 0;    // samples of the sum at or past full scale
    int64_t frames = 0;   // frames mixed
};

// A device with no card behind it that mixes as one would: the sources move
// on by the samples mixed, and the meter sees what a card would have played.
// For measuring the sound of a run headless.
// It also counts the clips the sources were told to play, by clip name, so
// that a measured run shows which of its sounds it played.
class MeteringAudioDevice : public AudioDevice {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    void Update(double seconds) override;
    bool KeepsCalls() const override { return true; }
    void Record(const AudioCall& call) override;
    const std::map<std::string, int>& plays() const { return m_plays; }

private:
    double m_owed = 0;  // frames of time not mixed yet (less than one)
    std::vector<float> m_buffer;
    std::map<std::string, int> m_plays;
};

namespace Audio {
// The level the sum of the sources is mixed at: about -3 dB.
inline constexpr float kMixLevel = 0.7f;

// Mixes every live source into `out` (interleaved; what it holds is
// replaced) at the mix's level, limits the sum and counts it in the meter. The limiter keeps
// its state from call to call until the device changes.
void MixOut(std::span<float> out, int channels, int rate);
const AudioMeter& meter();
// A fresh limiter and meter; setting a device does it.
void ResetMixer();
}  // namespace Audio

}  // namespace engine
