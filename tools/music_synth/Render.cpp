#include "Render.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Voices.h"

namespace tools::music {

namespace {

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

    return Master(track.samples(), 0.9);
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
