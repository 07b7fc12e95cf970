#pragma once
// A check of a JPEG's Huffman tables before the decoder sees them: the
// decoder keeps at most 256 codes a table and writes past its room for a
// table that declares more, so such a picture is refused before any of it
// is read.

#include <cstdint>
#include <span>

namespace engine {

// False when the bytes are a JPEG one of whose DHT segments, anywhere in
// it, declares a table of more than 256 codes; true for any other bytes.
bool JpegTablesFit(std::span<const uint8_t> bytes);

}  // namespace engine
