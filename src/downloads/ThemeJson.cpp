/*
 * Turns the description text into a RepositorysData and back. ReadRepositorysData deciphers on
 * request, parses, and hands the "theme" and "assetbundle" objects to the parts, turning a thrown
 * error into an empty result; GetRepositorysDataByJson adds the log line. GetJsonByRepositorysData
 * goes the other way, but takes the bundle level tables from AssetBundleBase and not from the data
 * given.
 */
#include "downloads/ThemeJson.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "persistence/SystemSafety.h"

namespace game::ThemeJson {

namespace {
using Json = nlohmann::json;
}  // namespace

std::optional<RepositorysData> GetRepositorysDataByJson(std::string_view json, bool isEncrypt) {
    std::string error;
    auto data = ReadRepositorysData(json, isEncrypt, error);
    if (!data) engine::Log::Error("GetRepositorysDataByJson->" + engine::Log::Excerpt(error, 200));
    return data;
}

std::optional<RepositorysData> ReadRepositorysData(std::string_view json, bool isEncrypt,
                                                   std::string& error) {
    try {
        std::string text(json);
        if (isEncrypt) {
            auto plain =
                SystemSafety::QuietStringDecryptByDES(text, BuildSettings::DES_KEY, BuildSettings::DES_IV);
            if (!plain) throw std::runtime_error("the description does not decipher");
            text = std::move(*plain);
        }
        const Json root = Json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the description is no JSON object");
        auto version = root.find("version");
        if (version == root.end()) throw std::runtime_error("\"version\" is missing");

        RepositorysData data;
        // A version that is present but no string is taken as empty text; only its absence fails
        // the reading.
        data.m_version = version->is_string() ? version->get<std::string>() : std::string();
        if (auto theme = root.find("theme"); theme != root.end())
            data.m_themeData.RefrshRepositoryThemeData(*theme);
        if (auto bundles = root.find("assetbundle"); bundles != root.end())
            data.m_assetBundleData.RefrshAssetBundleData(*bundles);
        return data;
    } catch (const std::exception& e) {
        // Parse errors and the parts' own throws both end here. The parts were filled in a local
        // object, so the caller gets nothing half read. After a success, error keeps its old
        // content.
        error = e.what();
        return std::nullopt;
    }
}

std::string GetJsonByRepositorysData(RepositorysData data, bool isEncrypt) {
    nlohmann::ordered_json root;
    root["version"] = data.m_version;
    nlohmann::ordered_json theme;
    data.m_themeData.RefrshJsonData(theme);
    root["theme"] = std::move(theme);

    RepositoryAssetBundleData& bundles = data.m_assetBundleData;
    if (!bundles.m_asseteBundleFiles.empty()) {
        // data came in by value, so replacing the level tables leaves the caller's description as
        // it was.
        bundles.m_levelDatas = bundles.GetLevelDataByLevelPaths(AssetBundleBase::m_levelDataPaths());
        bundles.m_thumbnailLevelDatas =
            bundles.GetLevelDataByLevelPaths(AssetBundleBase::m_thumbnailLevelDataPaths());
        nlohmann::ordered_json part;
        bundles.RefrshJsonData(part);
        root["assetbundle"] = std::move(part);
    }
    // With replace, bytes that are not valid UTF-8 become U+FFFD, where dump would otherwise
    // throw.
    std::string text = root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!isEncrypt) return text;
    return SystemSafety::StringEncryptByDES(text, BuildSettings::DES_KEY, BuildSettings::DES_IV);
}

}  // namespace game::ThemeJson
