#pragma once
// A music-bundle loader with a small use-counted cache of bundles fetched
// through the Android side. No code of the game calls it; it acts only when
// a scene places it or a caller is added.
//
// The cache holds one record per bundle name (the record's text value is its
// use count). A miss while more than bundleMaxBuffCount records are held
// first evicts clearBuffCount records, each time the least used (the
// earliest on a tie), unloading their bundles with everything loaded from
// them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"
#include "framework/SingletonMono.h"
#include "framework/records/KeyValue.h"

namespace game {

class QvGameBundle : public SingletonMono<QvGameBundle> {
public:
    int bundleMaxBuffCount = 10;
    int clearBuffCount = 3;
    std::string assetsBundleDir = "musicAssets";
    std::string assetsBundleName = "music";
    engine::Asset<engine::AssetBundle> musicBundle;
    // Key: the bundle's name; object: the bundle; value: its use count.
    static inline std::vector<KeyValue> bundleMap;

    // Loads the music bundle of the package on a routine; an error is logged.
    void loadAssetBundle();
    // The stored "assetBundleIndex" advanced by one (back to 0 after 49999).
    static int getIndex();
    // The clip of the music bundle; none while the framework's bundle switch
    // is off or the bundle is not loaded.
    engine::Asset<engine::AudioClip> getAudioOfName(std::string_view name) const;
    static engine::Asset<engine::AudioClip> GetAudioOfBundle(const engine::Asset<engine::AssetBundle>& ab,
                                                             std::string_view name);
    // The cached bundle of the name, else the Android side's, cached; its
    // use count goes up by one either way.
    engine::Asset<engine::AssetBundle> GetBundle(const std::string& bundleName, const std::string& bundleDir);
    // "jar:" + the package's address (FileUrl) + "!/assets/".
    static std::string filePath();

private:
    engine::Routine LoadMusicBundle();
    void Evict();
};

}  // namespace game
