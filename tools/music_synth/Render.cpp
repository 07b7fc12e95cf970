#include "Render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tools::music {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double Frequency(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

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
        if (start < 0) start = 0;
        size_t first = static_cast<size_t>(start * kSampleRate);
        size_t count = static_cast<size_t>(seconds * kSampleRate);
        size_t last = std::min(m_samples.size(), first + count);
        for (size_t i = first; i < last; ++i) m_samples[i] += sample(static_cast<double>(i - first) / kSampleRate);
    }
    std::vector<double>& samples() { return m_samples; }

private:
    std::vector<double> m_samples;
};

// ---- voices ----

void Kick(Track& track, double at, double gain) {
    double phase = 0;
    track.Add(at, 0.45, [&, gain](double t) {
        const double pitch = 46.0 + 84.0 * std::exp(-t * 28.0);
        phase += kTwoPi * pitch / kSampleRate;
        const double click = t < 0.004 ? (1.0 - t / 0.004) * 0.5 : 0.0;
        return gain * (std::sin(phase) * std::exp(-t * 7.5) + click);
    });
}

void Snare(Track& track, double at, double gain, Noise& noise) {
    double phase = 0;
    double last = 0;
    track.Add(at, 0.25, [&, gain](double t) {
        phase += kTwoPi * 185.0 / kSampleRate;
        const double white = noise.Next();
        const double bright = white - last;  // a rough high-pass
        last = white;
        return gain * (0.55 * bright * std::exp(-t * 17.0) + 0.45 * std::sin(phase) * std::exp(-t * 24.0));
    });
}

void Hat(Track& track, double at, double gain, Noise& noise) {
    double last = 0;
    track.Add(at, 0.07, [&, gain](double t) {
        const double white = noise.Next();
        const double bright = white - last;
        last = white;
        return gain * bright * std::exp(-t * 60.0);
    });
}

void Bass(Track& track, double at, double seconds, double note, double gain) {
    double phase = 0;
    LowPass filter(420.0);
    const double step = Frequency(note) / kSampleRate;
    track.Add(at, seconds, [&, gain, seconds](double t) {
        phase += step;
        phase -= std::floor(phase);
        const double saw = 2.0 * phase - 1.0;
        const double attack = std::min(1.0, t / 0.01);
        const double release = std::min(1.0, (seconds - t) / 0.03);
        return gain * filter(saw) * attack * release * std::exp(-t * 3.0);
    });
}

void Pad(Track& track, double at, double seconds, const std::array<double, 3>& notes, double gain) {
    for (double note : notes) {
        for (double detune : {-0.09, 0.09}) {
            double phase = 0;
            LowPass filter(900.0);
            const double step = Frequency(note + detune) / kSampleRate;
            track.Add(at, seconds + 0.6, [&, gain, seconds](double t) {
                phase += step;
                phase -= std::floor(phase);
                const double saw = 2.0 * phase - 1.0;
                const double attack = std::min(1.0, t / 0.25);
                const double release = t < seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / 0.6);
                return gain * filter(saw) * attack * release;
            });
        }
    }
}

void Pluck(Track& track, double at, double note, double gain) {
    double phase = 0;
    const double step = Frequency(note) / kSampleRate;
    track.Add(at, 0.3, [&, gain](double t) {
        phase += step;
        phase -= std::floor(phase);
        const double triangle = 4.0 * std::abs(phase - 0.5) - 1.0;
        return gain * triangle * std::min(1.0, t / 0.003) * std::exp(-t * 14.0);
    });
}

// ---- the arrangement ----

struct Chord {
    int root;  // semitones above the key's root
    bool minor;
};

// Four bars each, in the natural minor of the key.
constexpr std::array<std::array<Chord, 4>, 4> kProgressions = {{
    {{{0, true}, {8, false}, {3, false}, {10, false}}},   // i VI III VII
    {{{0, true}, {5, true}, {8, false}, {7, false}}},     // i iv VI V
    {{{8, false}, {10, false}, {0, true}, {0, true}}},    // VI VII i i
    {{{0, true}, {10, false}, {8, false}, {10, false}}},  // i VII VI VII
}};

struct Layers {
    bool hat, snare, bass, arp;
};

// The first sections build up, the fourth drops the bass and the snare, the
// ones after play everything.
Layers LayersOf(size_t section) {
    switch (section) {
        case 0:
            return {false, false, true, false};
        case 1:
            return {true, false, true, false};
        case 2:
            return {true, true, true, true};
        case 3:
            return {true, false, false, true};
        default:
            return {true, true, true, true};
    }
}

size_t SectionOf(const Score& score, int beat) {
    size_t index = 0;
    for (size_t i = 0; i < score.sections.size(); ++i)
        if (score.sections[i].firstBeat <= beat) index = i;
    return index;
}

}  // namespace

std::vector<float> Render(const Score& score) {
    Track track(score.length);
    Noise noise;
    // A minor key rooted a fourth higher for each later world, within an octave.
    const double key = 45.0 + static_cast<double>(((score.world - 1) * 5) % 12);
    const int beatCount = static_cast<int>(score.beats.size());
    const int lastBeat = beatCount - 1;

    for (int beat = 0; beat < beatCount; ++beat) {
        const size_t section = SectionOf(score, beat);
        const Layers layers = LayersOf(section);
        const int inBar = beat % kBeatsPerBar;
        const int bar = beat / kBeatsPerBar;
        const auto& progression =
            kProgressions[static_cast<size_t>(score.sections[section].themeNumber) % kProgressions.size()];
        const Chord chord = beat == lastBeat ? Chord{0, true} : progression[static_cast<size_t>(bar) % 4];
        const double root = key + chord.root;
        const double third = root + (chord.minor ? 3 : 4);
        const double now = score.beats[static_cast<size_t>(beat)];

        Kick(track, now, 0.9);
        if (beat == lastBeat) {
            // The last downbeat: the key's chord, left to ring out.
            Pad(track, now, kReleaseSeconds - 0.8, {root + 12, third + 12, root + 19}, 0.05);
            Bass(track, now, kReleaseSeconds - 0.4, root - 12, 0.35);
            break;
        }
        const double half = score.TimeOfBeat(beat + 0.5);
        const double next = score.TimeOfBeat(beat + 1);
        if (layers.hat) Hat(track, half, 0.22, noise);
        if (layers.snare && (inBar == 1 || inBar == 3)) Snare(track, now, 0.45, noise);
        if (layers.bass) {
            Bass(track, now, half - now, root - 12, 0.33);
            Bass(track, half, next - half, root, 0.28);
        }
        if (inBar == 0) {
            const double barEnd = score.TimeOfBeat(std::min(beat + kBeatsPerBar, lastBeat));
            Pad(track, now, barEnd - now, {root + 12, third + 12, root + 19}, 0.035);
        }
        if (layers.arp) {
            const std::array<double, 4> tones = {root + 24, third + 24, root + 31, root + 36};
            for (int sixteenth = 0; sixteenth < 4; ++sixteenth) {
                const double at = score.TimeOfBeat(beat + sixteenth * 0.25);
                Pluck(track, at, tones[static_cast<size_t>((beat * 4 + sixteenth) % 4)], 0.12);
            }
        }
    }

    // Loudness: the peak at 0.9, with a gentle saturation over the top.
    auto& samples = track.samples();
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? 1.1 / peak : 0.0;
    std::vector<float> out(samples.size());
    const double ceiling = std::tanh(1.1);
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<float>(0.9 * std::tanh(samples[i] * gain) / ceiling);
    return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    std::vector<uint8_t> bytes;
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto tag = [&](const char* name) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(name[i]));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(sampleRate), 4);
    put(static_cast<uint32_t>(sampleRate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    bytes.reserve(bytes.size() + dataBytes);
    for (float sample : samples) {
        const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        put(static_cast<uint32_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))), 2);
    }
    return bytes;
}

}  // namespace tools::music
