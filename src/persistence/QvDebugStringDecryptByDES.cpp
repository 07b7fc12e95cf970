// QvDebug::StringDecryptByDES (framework/QvDebug.h) deciphers with the
// stored-value cipher of this layer, so it is defined here.

#include <stdexcept>
#include <string>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "framework/QvDebug.h"
#include "framework/QvLog.h"
#include "persistence/SystemSafety.h"

namespace game {

// Gives back text that starts with find as it stands and deciphers the rest with the BuildSettings
// key. A failure returns the input unchanged, so a caller can learn of it from the log only.
// Without find the prefix test is skipped and every text is deciphered.
std::string QvDebug::StringDecryptByDES(std::string_view str, std::optional<std::string_view> find) {
    if (find && str.starts_with(*find)) {
        QvLog::Log("StringDecryptByDES  修正起到作用");
        return std::string(str);
    }
    if (auto plain = SystemSafety::TryStringDecryptByDES(str, BuildSettings::DES_KEY, BuildSettings::DES_IV))
        return *std::move(plain);
    engine::Log::Exception(std::runtime_error("QvDebug: StringDecryptByDES: the text (" +
                                              std::to_string(str.size()) + " bytes) does not decipher"));
    engine::Log::Error("出错");
    return std::string(str);
}

}  // namespace game
