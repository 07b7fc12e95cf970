#pragma once
// The synthesiser's building blocks, which the music and the sound effects
// share: a fixed noise source, a low-pass filter, a track voices are added
// to, and the voices (drums, bass, pad, pluck). Every voice is the same
// samples every time.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tools::music {

inline constexpr int kSampleRate = 44100;

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The frequency of a MIDI note number (69 is A at 440 Hz).
double Frequency(double midiNote);

// A fixed noise source, so that every render is the same.
class Noise {
public:
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / 8388608.0 - 1.0;
    }

private:
    uint32_t m_state = 0x2545F491u;
};

// A one-pole low-pass filter.
class LowPass {
public:
    explicit LowPass(double cutoff) : m_a(1.0 - std::exp(-kTwoPi * cutoff / kSampleRate)) {}
    double operator()(double x) { return m_y += m_a * (x - m_y); }

private:
    double m_a;
    double m_y = 0;
};

class Track {
public:
    explicit Track(double seconds) : m_samples(static_cast<size_t>(seconds * kSampleRate) + 1, 0.0) {}

    // Adds a voice from `start` for `seconds`: `sample(t)` gives the voice at
    // t seconds after its start.
    template <class Voice>
    void Add(double start, double seconds, Voice&& sample) {
        // A voice of no length adds nothing (its sample count would not be
        // a number of samples at all).
        if (!(seconds > 0)) return;
        if (start < 0) start = 0;
        size_t first = static_cast<size_t>(start * kSampleRate);
        size_t count = static_cast<size_t>(seconds * kSampleRate);
        size_t last = std::min(m_samples.size(), first + count);
        for (size_t i = first; i < last; ++i)
            m_samples[i] += sample(static_cast<double>(i - first) / kSampleRate);
    }
    std::vector<double>& samples() { return m_samples; }

private:
    std::vector<double> m_samples;
};

// The samples brought to a peak of `level` (below 1), with a gentle
// saturation over the top.
std::vector<float> Master(const std::vector<double>& samples, double level);

// ---- voices, each added to the track at `at` seconds ----

void Kick(Track& track, double at, double gain);
void Snare(Track& track, double at, double gain, Noise& noise);
void Hat(Track& track, double at, double gain, Noise& noise);
void Bass(Track& track, double at, double seconds, double note, double gain);
void Pad(Track& track, double at, double seconds, const std::array<double, 3>& notes, double gain);
void Pluck(Track& track, double at, double note, double gain);

}  // namespace tools::music
