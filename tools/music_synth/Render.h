#pragma once
// Renders a score as music, as its arrangement (Arrangement.h) says: the
// drums and the bass in the style's grooves, the chords held or struck in
// each section's pad, an arpeggio where the style has one, and the
// section's melody in its lead, from the third bar to the goal; a crash and
// a drum fill mark each new section, and the key's chord rings out after
// the last beat. The music dips under the kick in the four-to-the-floor
// styles, and the lead echoes in a small room. The same score renders the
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
