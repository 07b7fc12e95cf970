#pragma once
// The synthesiser's building blocks, which the music and the sound effects
// share: a fixed noise source, filters, a track voices are added to, and the
// voices themselves (drums, basses, pads, leads). Every voice is the same
// samples every time. They are written for speed, as the build renders a
// track for every world: envelopes decay by a factor per sample and sines
// come from a table, so no voice calls exp or sin per sample.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tools::music {

// Samples per second of everything rendered. Above what the Vorbis encoder
// keeps at the tracks' quality, and a third fewer samples to render and to
// encode than at 44.1 kHz; the engine's mixer resamples to the card's rate.
inline constexpr int kSampleRate = 32000;

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The frequency of a MIDI note number (69 is A at 440 Hz).
double Frequency(double midiNote);

// The factor per sample that makes an envelope fall to 1/e in `seconds`.
double DecayPerSample(double seconds);

// sin(2 pi phase) for a phase in cycles, from a table.
double Sine(double phase);
// The same for a phase already in [0, 1).
double SineOfCycle(double phase);

// A fixed noise source, so that every render is the same.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x2545F491u) : m_state(seed) {}
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / 8388608.0 - 1.0;
    }
    // A whole number in [0, count).
    int Below(int count) {
        m_state = m_state * 1664525u + 1013904223u;
        return count > 0 ? static_cast<int>((m_state >> 8) % static_cast<uint32_t>(count)) : 0;
    }

private:
    uint32_t m_state;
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

// A two-pole state-variable filter whose cutoff may move every sample; low,
// band and high pass at once. Stable up to about a sixth of the rate.
class Filter {
public:
    explicit Filter(double resonance = 0.7) : m_damping(std::clamp(2.0 - 2.0 * resonance, 0.1, 2.0)) {}
    void Set(double cutoff) { m_f = std::min(1.0, kTwoPi * cutoff / kSampleRate); }
    void operator()(double x) {
        m_low += m_f * m_band;
        high = x - m_low - m_damping * m_band;
        m_band += m_f * high;
        low = m_low;
        band = m_band;
    }
    double low = 0, band = 0, high = 0;

private:
    double m_damping;
    double m_f = 0.1;
    double m_low = 0, m_band = 0;
};

// An oscillator's phase in cycles, with the band-limited steps of a saw and
// a square (so that high notes do not alias into whistles).
class Oscillator {
public:
    explicit Oscillator(double frequency, double phase = 0)
        : m_step(frequency / kSampleRate), m_phase(phase) {}
    void SetFrequency(double frequency) { m_step = frequency / kSampleRate; }
    double Advance() {
        m_phase += m_step;
        if (m_phase >= 1.0) m_phase -= 1.0;
        return m_phase;
    }
    double phase() const { return m_phase; }
    double Saw() { return 2.0 * Advance() - 1.0 - Blep(m_phase); }
    double Square(double width = 0.5) {
        const double p = Advance();
        double shifted = p + 1.0 - width;
        if (shifted >= 1.0) shifted -= 1.0;
        return (p < width ? 1.0 : -1.0) + Blep(p) - Blep(shifted);
    }
    double Triangle() { return 4.0 * std::abs(Advance() - 0.5) - 1.0; }
    double Sin() { return SineOfCycle(Advance()); }

private:
    double Blep(double t) const {
        if (t < m_step) {
            t /= m_step;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - m_step) {
            t = (t - 1.0) / m_step;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    double m_step;
    double m_phase;
};

class Track {
public:
    explicit Track(double seconds)
        : m_samples(static_cast<size_t>(std::max(0.0, seconds) * kSampleRate) + 1, 0.0f) {}

    // Adds a voice from `start` for `seconds`: `sample()` gives the voice's
    // next sample, from its first on.
    template <class Voice>
    void Add(double start, double seconds, Voice&& sample) {
        // A voice of no length adds nothing (its sample count would not be
        // a number of samples at all).
        if (!(seconds > 0)) return;
        if (start < 0) start = 0;
        const auto first = static_cast<size_t>(start * kSampleRate);
        const auto count = static_cast<size_t>(std::max(0.0, seconds) * kSampleRate);
        const size_t last = std::min(m_samples.size(), first + count);
        for (size_t i = first; i < last; ++i) m_samples[i] += static_cast<float>(sample());
    }
    std::vector<float>& samples() { return m_samples; }
    const std::vector<float>& samples() const { return m_samples; }

private:
    // Floats: a track's voices are rendered in double, and summed here in
    // half the memory.
    std::vector<float> m_samples;
};

// The samples brought to a peak of `level` (below 1), with a gentle
// saturation over the top.
std::vector<float> Master(const std::vector<float>& samples, double level);

// ---- voices, each added to the track at `at` seconds ----

void Kick(Track& track, double at, double gain);
void Snare(Track& track, double at, double gain, Noise& noise);
void Clap(Track& track, double at, double gain, Noise& noise);
void Hat(Track& track, double at, double gain, Noise& noise);
void OpenHat(Track& track, double at, double gain, Noise& noise);
void Crash(Track& track, double at, double gain, Noise& noise);
void Pluck(Track& track, double at, double note, double gain);

enum class BassTone { Saw, Sub, Reese };
void Bass(Track& track, double at, double seconds, double note, double gain, BassTone tone = BassTone::Saw);

enum class PadTone { Saw, Square, Organ };
void Pad(Track& track, double at, double seconds, const std::array<double, 3>& notes, double gain,
         PadTone tone = PadTone::Saw, double brightness = 1.0);

// A short chord hit, as a piano or synth stab.
void Stab(Track& track, double at, double seconds, const std::array<double, 3>& notes, double gain,
          double brightness = 1.0);

enum class LeadTone { Square, Saw, Bell, Flute, String, Organ };
void Lead(Track& track, double at, double seconds, double note, double gain, LeadTone tone, double brightness,
          Noise& noise);

}  // namespace tools::music
