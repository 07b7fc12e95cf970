#pragma once
// Fixed flags of the framework layer and the decipher routine that reads
// stored values back.
//
// FIX_BASE_MUSIC_NULL_LOGIC is the one flag read: when the default menu clip
// is missing, the menu-music loader loads the requested music number's own
// resource. The other flags and the constant queries have no reader.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class QvDebug {
public:
    static inline bool FIX_BASE_MUSIC_NULL_LOGIC = true;
    static inline bool FIX_MUSIC_ONLY_USE_PACK = false;
    static inline bool DLL_ERROR_IS_RUN = false;
    static inline bool testRunEnd = false;
    static inline bool FIX_MUSIC_LOGIC = true;
    static inline bool LOG = true;

    static bool isTestNoRun() { return true; }
    static bool isTestRun() { return true; }
    static bool isTrue() { return true; }
    static bool isFalse() { return false; }
    static bool OpenUI() { return true; }
    static bool quickLogkc() { return true; }
    static void Bugly() {}
    // Writes "测试执行安卓逻辑" to the engine's error log.
    static void TestOfAndroid();

    // The plain text of a stored cipher text, deciphered with the stored-value
    // key and initialisation vector. A text that begins with the marker find
    // is taken as plain already: logged through QvLog::Log and returned as it
    // came. It never fails to its caller: a text that does not decipher is
    // logged (as an exception, then the line "出错") and returned unchanged.
    // The cipher is the persistence layer's, so this is defined there
    // (persistence/QvDebugStringDecryptByDES.cpp).
    static std::string StringDecryptByDES(std::string_view str,
                                          std::optional<std::string_view> find = std::nullopt);
};

}  // namespace game
