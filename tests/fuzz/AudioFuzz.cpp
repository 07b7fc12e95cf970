// A sound from arbitrary bytes, as a music bundle's track is decoded: a clip
// or none, never a crash.

#include "FuzzInput.h"
#include "engine/media/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    auto clip = engine::AudioClip::Decode(fuzz::Bytes(data, size), "Fuzz");
    if (clip && clip->length() < 0) __builtin_trap();
    return 0;
}
