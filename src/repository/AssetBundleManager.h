#pragma once
// Level asset bundles of the repository, opened from the device's bundle
// folder and kept open under their key (the bundle's path in that folder
// without ".ab", for example Pack/World/Level23/Enemies/173_Level23Poker1)
// until Unload. A bundle of a build unit that has a shared "_Common" bundle
// opens only after that common bundle, which is kept under its own name
// (Pack/World/Level23/Level23_Common).
//
// Asynchronous loads run in the routine registry under the kind
// AssetBundle and the caller's key, so UnLoadAsync(key) stops them all
// without callbacks.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "framework/MyCoroutine.h"
#include "repository/AssetBundleBase.h"
#include "repository/RoundedProgress.h"

namespace game {

class AssetBundleManager {
public:
    // Whether the bundle file of the path is on the device.
    static bool Exists(std::string_view path);

    // The main asset of the bundle of `path` when it is a T; none when the
    // bundle (or its unit's common bundle) is missing or does not open. A
    // bundle file that does not open is damaged and deleted, so that the
    // level's presence check asks for the repair download. An
    // error while loading is raised again as "AssetBundleManager.Load
    // ------>" + path + "," + its message.
    template <class T>
    static engine::Asset<T> Load(std::string_view path) {
        try {
            auto bundle = Open(path);
            if (!bundle) return {};
            return bundle->mainAsset().template as<T>();
        } catch (const std::exception& e) {
            throw std::runtime_error("AssetBundleManager.Load ------>" + std::string(path) + "," + e.what());
        }
    }

    template <class T>
    using AssetBundleFinished = std::function<void(const std::string& path, engine::Asset<T> obj)>;
    // Progress from 0 to 1.
    using AssetBundleProcess = std::function<void(float process)>;

    // Opens the bundle of `path` and, when it is open, loads its assets of
    // type T on a routine under (AssetBundle, key), then calls `finished`
    // with the first of them (none when it has none). A bundle that does not
    // open calls `finished` at once with none. With `process`, the load
    // reports 0, then each new progress rounded to two decimals at most once
    // a frame (never 1 before the end), then 1.
    template <class T>
    static void LoadAsync(const std::string& path, AssetBundleFinished<T> finished,
                          AssetBundleProcess process, int key) {
        auto bundle = Open(path);
        if (!bundle) {
            if (finished) finished(path, {});
            return;
        }
        MyCoroutine::CoroutineManager::CreateCoroutine(
            MyCoroutine::CoroutineType::AssetBundle, key,
            OnLoadAsync<T>(path, bundle, std::move(finished), std::move(process)));
    }
    // Stops the loads of the key, without callbacks.
    static void UnLoadAsync(int key);

    // Unloads and forgets every kept bundle whose key contains the text; the
    // objects already taken from them stay.
    static void Unload(std::string_view path);
    // Unload for each path, then frees the assets nothing refers to.
    static void Unload(const std::vector<std::string>& paths);

    // The bundle key of a bundle address: without the bundle folder's
    // address (FileUrl) and without the file's extension.
    static std::string GetPathByAssetBundlePath(std::string_view assetBundlePath);

    // The common bundle's name of the unit the path belongs to (the first
    // unit whose folder occurs in it): the unit's folder + its name +
    // "_Common", when that bundle file is on the device; else empty.
    static std::string GetCommonPathName(std::string_view filePath);

    // The kept bundles by key, in key order.
    static const std::map<std::string, engine::Asset<engine::AssetBundle>, std::less<>>& m_assetBundles() {
        return Cache();
    }

private:
    template <class T>
    static engine::Routine OnLoadAsync(std::string path, engine::Asset<engine::AssetBundle> bundle,
                                       AssetBundleFinished<T> finished, AssetBundleProcess process) {
        auto request = bundle->template LoadAllAssetsAsync<T>();
        if (!process) {
            co_await request;
        } else {
            process(0.0f);
            float last = 0.0f;
            while (!request.isDone()) {
                const float progress = RoundedProgress(request.progress());
                if (progress != 1.0f && progress != last) {
                    process(progress);
                    last = progress;
                }
                co_await engine::NextFrame{};
            }
            process(1.0f);
        }
        if (finished) finished(path, request.asset());
    }

    // Opens (or finds kept) the bundle of a key; none when it is not open.
    static engine::Asset<engine::AssetBundle> Open(std::string_view path);
    static std::map<std::string, engine::Asset<engine::AssetBundle>, std::less<>>& Cache();
};

}  // namespace game
