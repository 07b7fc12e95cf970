#pragma once
// Ogg Vorbis files of rendered samples: a world's track is some fourteen times
// smaller than as 16-bit PCM, which is what lets the build carry a track for
// every world. The same samples give the same bytes every time.

#include <cstdint>
#include <string>
#include <vector>

namespace tools::music {

// A mono Ogg Vorbis file of the samples (-1..1, sampleRate per second);
// empty with the reason in error when the encoder refuses them.
std::vector<uint8_t> EncodeOgg(const std::vector<float>& samples, int sampleRate, std::string& error);

}  // namespace tools::music
