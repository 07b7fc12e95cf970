#pragma once
// The computed values of the answer table ($argN, $freeBytes(argN),
// $screenWidth, $screenHeight, $language, $version, $developerNode,
// $remoteValue) and the device facts behind them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/ApplicationInfo.h"
#include "platform/Answer.h"
#include "platform/Bridge.h"
#include "platform/RemoteValues.h"

namespace platform {

struct DeviceFacts {
    int screenWidth = 720;
    int screenHeight = 1280;
    std::string language = "en";  // as getSystemLanguage answers it: "cn", "tw", "en", "fr", ...
    std::string version;
    bool developerNode = false;
    // The remote configuration that $remoteValue reads; none answers every
    // call its default.
    const RemoteValues* remoteValues = nullptr;

    // The engine's screen, system language and version.
    static DeviceFacts FromSystem();
};

namespace ComputedValue {
// A text that is exactly one computed value gives that value with its own
// type; any other text gives the text with its values expanded.
Value Evaluate(std::string_view text, Bridge::Args args, const DeviceFacts& facts);
std::string Expand(std::string_view text, Bridge::Args args, const DeviceFacts& facts);
// The names after "$" in `text` that are no computed value ("$argX",
// "$scren"); a "$" before no name at all is plain text.
std::vector<std::string> UnknownTokens(std::string_view text);

// Free bytes for an unprivileged writer on the storage that holds `folder`,
// measured at its nearest existing ancestor (the folder may not exist yet);
// -1 when nothing can be measured.
int64_t FreeBytes(const std::string& folder);
// The language as getSystemLanguage answers it: "cn" for simplified (and
// plain) Chinese, "tw" for traditional, else the two-letter code; "en" when
// unknown.
std::string LanguageCode(engine::SystemLanguage language);

std::string TextOf(const Value& value);
Value ValueOf(const Bridge::Arg& arg);
}  // namespace ComputedValue

}  // namespace platform
