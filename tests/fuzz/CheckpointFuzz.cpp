// The checkpoint asset from arbitrary text: the worlds it gives, turned into
// track positions, or none with a logged reason, never a crash.

#include "FuzzInput.h"
#include "outcome/ArchivingManager.h"
#include "platform/Desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    auto asset = game::ArchivingScriptable::FromJson(fuzz::Text(data, size));
    if (asset) (void)game::ArchivingManager::GetDatasByArchivingScriptable(*asset);
    // The phone-side stand-in records every call (the lists ask a remote
    // switch): forgotten after each input, so that an input keeps no memory
    // it did not leak, and the fuzzer's leak check runs only when one does.
    platform::Desktop::ClearCalls();
    return 0;
}
