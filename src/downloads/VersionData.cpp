/*
 * Splits version texts into three parts, ranks how far two versions differ, and reads and writes
 * the published list as JSON. Failures in the list helpers and the VersionData constructor travel
 * as exceptions up to ReadVersionBase, which turns them into an empty result and an error text.
 * GetVersionBaseByJson adds the log line on top. The search for a newer version is left to
 * ExtendedView.
 */
#include "downloads/VersionData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "downloads/ExtendedView.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace game {

// A comparison with no other version yields MODIFY and therefore counts as compatible too.
bool IsCompatible(VersionUpdate update) {
    return update == VersionUpdate::MODIFY || update == VersionUpdate::NULL_;
}

VersionData::VersionData(std::string_view version) : m_version(version) {
    auto parts = engine::text::Split(version, '.');
    if (parts.size() < 3) throw std::invalid_argument("\"" + m_version + "\" is no version of three parts");
    m_evolution = parts[0];
    m_transformation = parts[1];
    m_modify = parts[2];
}

// Counts the pieces before constructing, so the constructor's exception for a short text is not
// raised here.
std::optional<VersionData> VersionData::Parse(std::string_view version) {
    if (engine::text::Split(version, '.').size() < 3) return std::nullopt;
    return VersionData(version);
}

void VersionData::RefreshVersion() {
    m_version = m_evolution + "." + m_transformation + "." + m_modify;
}

// The leftmost differing part decides, so 1.2.9 against 1.3.0 is TRANSFORMATION although the third
// parts differ as well. The result says nothing about which version is newer.
VersionUpdate VersionData::Comparison(const VersionData* otherVersion) const {
    if (!otherVersion) return VersionUpdate::MODIFY;
    if (m_evolution != otherVersion->m_evolution) return VersionUpdate::EVOLUTION;
    if (m_transformation != otherVersion->m_transformation) return VersionUpdate::TRANSFORMATION;
    if (m_modify != otherVersion->m_modify) return VersionUpdate::MODIFY;
    return VersionUpdate::NULL_;
}

namespace {
using Json = nlohmann::json;

std::vector<VersionData> ReadList(const Json& root, const char* member) {
    std::vector<VersionData> versions;
    auto list = root.find(member);
    // A missing member is an empty list, while one of the wrong type fails the reading.
    if (list == root.end()) return versions;
    if (!list->is_array()) throw std::runtime_error(std::string("\"") + member + "\" is not a list");
    for (const Json& entry : *list) {
        if (!entry.is_object() || !entry.contains("version"))
            throw std::runtime_error(std::string("an entry of \"") + member + "\" has no \"version\"");
        const Json& text = entry["version"];
        // A version that is not a string becomes an empty text, which the constructor rejects for
        // having fewer than three pieces.
        versions.emplace_back(text.is_string() ? text.get<std::string>() : std::string());
    }
    return versions;
}

Json WriteList(const std::vector<VersionData>& versions) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json list = Json::array();
    for (const VersionData& version : versions) list.push_back({{"version", version.m_version}});
    return list;
}
}  // namespace

std::optional<VersionBase> VersionBase::GetVersionBaseByJson(std::string_view jsonInfo) {
    std::string error;
    auto versionBase = ReadVersionBase(jsonInfo, error);
    if (!versionBase)
        engine::Log::Error("VersionBase.maggic 解析错误！！！" + engine::Log::Excerpt(error, 200));
    return versionBase;
}

// All or nothing: one bad entry in either list discards both. On success error keeps whatever the
// caller had in it.
std::optional<VersionBase> VersionBase::ReadVersionBase(std::string_view jsonInfo, std::string& error) {
    try {
        const Json root = Json::parse(jsonInfo);
        if (!root.is_object()) throw std::runtime_error("the list is not a JSON object");
        VersionBase versionBase;
        versionBase.m_androidVersionDatas = ReadList(root, "androidversions");
        versionBase.m_iosVersionDatas = ReadList(root, "iosversions");
        return versionBase;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::string VersionBase::GetJsonByVersionBase(const VersionBase& versionBase) {
    nlohmann::ordered_json root;
    root["androidversions"] = WriteList(versionBase.m_androidVersionDatas);
    root["iosversions"] = WriteList(versionBase.m_iosVersionDatas);
    // Written on one line; with the replace handler, invalid UTF-8 in a version becomes a
    // replacement character where dump would otherwise throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<VersionData> VersionBase::GetNewVersion(const VersionData& versionData) const {
    return ExtendedView::GetNewVersion(m_androidVersionDatas, versionData);
}

std::optional<VersionData> VersionBase::GetNewVersion(std::string_view evolution,
                                                      std::string_view transformation) const {
    return ExtendedView::GetNewVersion(m_androidVersionDatas, evolution, transformation);
}

}  // namespace game
