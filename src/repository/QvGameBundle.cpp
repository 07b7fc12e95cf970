/*
 * Fetches bundles from the Android side along two separate paths. loadAssetBundle starts a routine
 * that fills musicBundle, which getAudioOfName then reads; GetBundle serves named bundles from the
 * static bundleMap, shared by all instances, and calls Evict when it has grown too large. The two
 * do not share bundles: the music bundle is never entered in the map, so Evict does not count it.
 */
#include "repository/QvGameBundle.h"

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/QvLogic.h"
#include "repository/FileUrl.h"
#include "services/bridge/QvAndroid.h"

ENGINE_COMPONENT(game::QvGameBundle, "QvGameBundle") {
    type.Field("bundleMaxBuffCount", &game::QvGameBundle::bundleMaxBuffCount);
    type.Field("clearBuffCount", &game::QvGameBundle::clearBuffCount);
    type.Field("assetsBundleDir", &game::QvGameBundle::assetsBundleDir);
    type.Field("assetsBundleName", &game::QvGameBundle::assetsBundleName);
}

namespace game {

namespace {
constexpr const char* kIndexKey = "assetBundleIndex";
constexpr int kLastIndex = 49999;

engine::Asset<engine::AssetBundle> BundleOf(const KeyValue& record) {
    // The pointer form of any_cast gives null instead of throwing when the record holds no bundle,
    // and the caller then gets an empty asset.
    const auto* bundle = std::any_cast<engine::Asset<engine::AssetBundle>>(&record.getObject());
    return bundle ? *bundle : engine::Asset<engine::AssetBundle>();
}
}  // namespace

std::string QvGameBundle::filePath() {
    // The package's assets are the game's resources folder, which holds the
    // streaming assets.
    const std::string package =
        std::filesystem::path(engine::Application::streamingAssetsPath()).parent_path().string();
    return "jar:" + FileUrl(package) + "!/assets/";
}

int QvGameBundle::getIndex() {
    int index = engine::PlayerPrefs::GetInt(kIndexKey, 0);
    // The first call ever returns 1, since a missing entry reads as 0; 49998 gives 49999, and the
    // next call gives 0.
    index = index == kLastIndex ? 0 : index + 1;
    engine::PlayerPrefs::SetInt(kIndexKey, index);
    return index;
}

void QvGameBundle::loadAssetBundle() {
    StartRoutine(LoadMusicBundle());
}

engine::Routine QvGameBundle::LoadMusicBundle() {
    // The address and version serve only the log lines here, but getIndex still advances the
    // stored counter on each load.
    const std::string address = filePath() + "/" + assetsBundleDir + "/" + assetsBundleName +
                                "?a=" + std::to_string(engine::Clock::NowLocal().ticks);
    const int version = getIndex();
    engine::Log::Info("QvGameBundle: loading " + address + " version " + std::to_string(version));
    // The fetch waits for the next frame, so musicBundle is not yet set when loadAssetBundle
    // returns. If the fetch fails, an earlier bundle stays in place.
    co_await engine::NextFrame{};
    // The engine opens no "jar:" address; the package's bundle comes through
    // the Android side, which reads the same file of the assets.
    auto bundle = QvAndroid::getAssetBundleOfAndroid(assetsBundleName, assetsBundleDir);
    if (!bundle) {
        engine::Log::Error("QvGameBundle: " + address + " could not be loaded");
        co_return;
    }
    musicBundle = bundle;
    for (const std::string& name : bundle->GetAllAssetNames()) engine::Log::Info("QvGameBundle: " + name);
}

engine::Asset<engine::AudioClip> QvGameBundle::getAudioOfName(std::string_view name) const {
    auto logic = QvLogic::Instance();
    // Only an existing QvLogic with its flag off blocks the clip; with no instance the bundle
    // alone decides.
    if ((logic && !logic->Flag_Run_QvBundle) || !musicBundle) return {};
    auto clip = musicBundle->LoadAsset<engine::AudioClip>(name);
    if (!clip) engine::Log::Warning("QvGameBundle: no clip " + std::string(name));
    return clip;
}

engine::Asset<engine::AudioClip> QvGameBundle::GetAudioOfBundle(const engine::Asset<engine::AssetBundle>& ab,
                                                                std::string_view name) {
    if (!ab) {
        engine::Log::Warning("QvGameBundle: no bundle for the clip " + std::string(name));
        return {};
    }
    return ab->LoadAsset<engine::AudioClip>(name);
}

engine::Asset<engine::AssetBundle> QvGameBundle::GetBundle(const std::string& bundleName,
                                                           const std::string& bundleDir) {
    // Taken by reference so that the raised count stays in the map.
    for (KeyValue& record : bundleMap) {
        if (record.getKey() != bundleName) continue;
        record.addValueOfInt();
        return BundleOf(record);
    }
    auto bundle = QvAndroid::getAssetBundleOfAndroid(bundleName, bundleDir);
    // With the default 10, the map may reach 11 records; the next miss drops 3, leaving 8, and
    // adds its own for 9. Evicting before the new record is added keeps its count of 1 from making
    // it a candidate.
    if (static_cast<int>(bundleMap.size()) > bundleMaxBuffCount) Evict();
    KeyValue record(bundleName, int32_t{1});
    record.setObject(bundle);
    bundleMap.push_back(std::move(record));
    return bundle;
}

void QvGameBundle::Evict() {
    for (int i = 0; i < clearBuffCount && !bundleMap.empty(); ++i) {
        // Searched afresh each round because erase invalidates the iterators. Counts 3, 1, 1, 2
        // lose the first 1, then the other, then the 2.
        auto least = bundleMap.begin();
        for (auto it = bundleMap.begin(); it != bundleMap.end(); ++it)
            if (it->getValueOfInt() < least->getValueOfInt()) least = it;
        // Clips loaded from this bundle go with it, even those still held elsewhere.
        if (auto bundle = BundleOf(*least)) bundle->Unload(true);
        engine::Log::Info("QvGameBundle: evicted " + least->getKey().value_or(""));
        bundleMap.erase(least);
    }
}

}  // namespace game
