// The level repository's description from arbitrary bytes, as the game
// receives one: a text behind the UTF-8 byte-order mark is enciphered (the
// server's and the device's form), any other is read plain. It reads or is
// refused with a logged reason, never a crash; what reads answers its file
// lookups and writes back to a text that reads again.

#include <string>

#include "FuzzInput.h"
#include "downloads/ThemeJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    std::string_view text = fuzz::Text(data, size);
    const bool enciphered = text.starts_with("\xEF\xBB\xBF");
    if (enciphered) text.remove_prefix(3);
    auto description = game::ThemeJson::GetRepositorysDataByJson(text, enciphered);
    if (!description) return 0;
    for (int level : {0, 1, 3, 94}) {
        (void)description->m_themeData.GetFileDatasByLevel(level);
        (void)description->m_assetBundleData.GetFileDatasByLevel(level);
    }
    (void)description->m_assetBundleData.GetFileDatasByLevels(94);
    const std::string written = game::ThemeJson::GetJsonByRepositorysData(*description, enciphered);
    if (!game::ThemeJson::GetRepositorysDataByJson(written, enciphered)) __builtin_trap();
    return 0;
}
