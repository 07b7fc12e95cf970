// A redeem code's reply from arbitrary text, over an empty store: its items
// granted whole or nothing granted, never a crash.

#include "FuzzInput.h"
#include "engine/io/PlayerPrefs.h"
#include "screens/rewards/RedeemViewModule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    engine::PlayerPrefs::DeleteAll();
    (void)game::RedeemViewModule::Redeem(fuzz::Text(data, size));
    return 0;
}
