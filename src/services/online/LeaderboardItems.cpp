/*
 * Makes text from the service's replies fit to show and to name a flag file, working byte by byte
 * and keeping no state.
 */
#include "services/online/LeaderboardItems.h"

#include <algorithm>
#include <cctype>

namespace game::LeaderboardTexts {

std::string ShownName(std::string_view name) {
    std::string shown;
    for (size_t at = 0; at < name.size(); ++at) {
        const auto c = static_cast<unsigned char>(name[at]);
        if (c < 0x20 || c == 0x7f) continue;
        // C1 controls are U+0080..U+009F: C2 80..C2 9F in UTF-8.
        if (c == 0xc2 && at + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[at + 1]);
            if (next >= 0x80 && next <= 0x9f) {
                ++at;
                continue;
            }
        }
        shown += static_cast<char>(c);
    }
    if (shown.size() > kMaxTextBytes) {
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to a lead byte:
        // with a three-byte character at bytes 255 to 257, shown[256] is a continuation and 255
        // bytes remain.
        size_t cut = kMaxTextBytes;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xc0) == 0x80) --cut;
        shown.resize(cut);
    }
    return shown;
}

std::string SafeCountryCode(std::string_view code) {
    const bool safe = !code.empty() && code.size() <= 16 && std::ranges::all_of(code, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
    return safe ? std::string(code) : std::string("Default");
}

}  // namespace game::LeaderboardTexts
