// The server's version list from arbitrary text (its byte-order mark
// dropped, as the game drops it): a list or none with a
// logged reason, never a crash; a list answers the newest compatible
// version and writes back to a text that reads again.

#include "FuzzInput.h"
#include "downloads/VersionData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    std::string_view text = fuzz::Text(data, size);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    auto list = game::VersionBase::GetVersionBaseByJson(text);
    if (!list) return 0;
    for (const char* build : {"1.0.0", "1.2.3", "0.0.0"}) (void)list->GetNewVersion(game::VersionData(build));
    if (!game::VersionBase::GetVersionBaseByJson(game::VersionBase::GetJsonByVersionBase(*list)))
        __builtin_trap();
    return 0;
}
