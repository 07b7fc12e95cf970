// The server configuration ("config.txt") from arbitrary text, over an
// empty store: the valid values stored, the rest refused, never a crash;
// the stored values read back.

#include "FuzzInput.h"
#include "engine/io/PlayerPrefs.h"
#include "services/online/ServerConfigs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    engine::PlayerPrefs::DeleteAll();
    (void)game::ServerConfigs::ApplyConfigText(fuzz::Text(data, size));
    for (const auto& key : game::ServerConfigs::Keys) {
        (void)game::ServerConfigs::GetIntFromPlayerPrefs(0, key.name);
        (void)game::ServerConfigs::GetFloatFromPlayerPrefs(0, key.name);
        (void)game::ServerConfigs::GetBoolFromPlayerPrefs(false, key.name);
    }
    return 0;
}
