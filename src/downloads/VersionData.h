#pragma once
// Resource versions "a.b.c" and the published version list.
//
// The three parts are texts and compare only for exact equality: 1.10.0
// against 1.1.0 differs in the second part. Two versions are compatible
// when they differ at most in the third part (MODIFY or NULL_); the
// repository on the device and a server version are used with a build only
// when compatible with its ConfigManager::m_version.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class VersionUpdate {
    EVOLUTION = 0,       // the first parts differ
    TRANSFORMATION = 1,  // the second parts differ
    MODIFY = 2,          // only the third parts differ
    NULL_ = 3,           // all three parts are equal (the design's NULL, a macro in C++)
};

// MODIFY or NULL_.
bool IsCompatible(VersionUpdate update);

class VersionData {
public:
    std::string m_version;
    std::string m_evolution;
    std::string m_transformation;
    std::string m_modify;

    // The text split at every "."; the first three pieces are the parts and
    // further pieces stay only in m_version. Fewer than three pieces is no
    // version: std::invalid_argument.
    explicit VersionData(std::string_view version);
    // The same, none (no error) for a text that is no version.
    static std::optional<VersionData> Parse(std::string_view version);

    // m_version = the three parts joined by ".".
    void RefreshVersion();

    // No other version gives MODIFY.
    VersionUpdate Comparison(const VersionData* otherVersion) const;
    VersionUpdate Comparison(const std::optional<VersionData>& otherVersion) const {
        return Comparison(otherVersion ? &*otherVersion : nullptr);
    }
};

// The version list "versionBase.maggic": plain JSON
// {"androidversions":[{"version":"a.b.c"},...],"iosversions":[...]}, in
// document order. Only the Android list is consulted.
class VersionBase {
public:
    std::vector<VersionData> m_androidVersionDatas;
    std::vector<VersionData> m_iosVersionDatas;

    // The list read from the text (without its byte-order mark); none, with
    // the log line "VersionBase.maggic 解析错误！！！" and the error, when any
    // member is not a list, an entry has no "version" or a version has fewer
    // than three parts.
    static std::optional<VersionBase> GetVersionBaseByJson(std::string_view jsonInfo);
    // The same reading without a word in the log, for a reading off the main
    // thread: none with the error in `error`.
    static std::optional<VersionBase> ReadVersionBase(std::string_view jsonInfo, std::string& error);
    static std::string GetJsonByVersionBase(const VersionBase& versionBase);

    // The newest Android version compatible with the given one: the last in
    // list order whose first two parts match. None when none does.
    std::optional<VersionData> GetNewVersion(const VersionData& versionData) const;
    std::optional<VersionData> GetNewVersion(std::string_view evolution,
                                             std::string_view transformation) const;
};

}  // namespace game
