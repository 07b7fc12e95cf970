#pragma once
// Renders a score as a small electronic track: a kick on every beat, off-beat
// hats, a snare on the second and fourth beat of a bar, an eighth-note bass,
// a pad holding one chord per bar and a sixteenth-note arpeggio. Each section
// takes its chord progression from its theme and its layers from its place in
// the world (the first sections build up, the fourth breathes, the last plays
// everything); the key follows the world's number. The same score renders the
// same samples every time.

#include <cstdint>
#include <vector>

#include "Score.h"
#include "Voices.h"

namespace tools::music {

// Mono samples in -1..1, kSampleRate per second, score.length long.
std::vector<float> Render(const Score& score);

// A 16-bit PCM mono WAV file of the samples.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace tools::music
