// An animation clip file from arbitrary text: a clip that can be sampled
// anywhere, or none, never a crash.

#include "FuzzInput.h"
#include "engine/media/AnimationClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    auto clip = engine::AnimationClip::FromJson(fuzz::Text(data, size), "Fuzz");
    if (clip)
        for (const auto& curve : clip->curves)
            for (float t : {-1.0f, 0.0f, 0.5f, 1e9f}) (void)curve.curve.Evaluate(t);
    return 0;
}
