// The checkpoint asset from arbitrary text: the worlds it gives, turned into
// track positions, or none with a logged reason, never a crash.

#include "FuzzInput.h"
#include "outcome/ArchivingManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    auto asset = game::ArchivingScriptable::FromJson(fuzz::Text(data, size));
    if (asset) (void)game::ArchivingManager::GetDatasByArchivingScriptable(*asset);
    return 0;
}
