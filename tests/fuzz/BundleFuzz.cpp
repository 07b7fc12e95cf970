// A bundle archive from arbitrary bytes, as a downloaded bundle is opened:
// it opens or is refused, and every asset its manifest lists loads or is
// refused, never a crash; unloading it frees everything it made.

#include "FuzzInput.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TreeBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    auto bundle = engine::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size));
    if (bundle) {
        for (const std::string& name : bundle->GetAllAssetNames()) (void)bundle->LoadAssetOfKind(name, {});
        (void)bundle->mainAsset();
        bundle->Unload(true);
    }
    engine::test::ResetEngine();
    return 0;
}
