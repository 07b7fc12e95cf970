#pragma once
// The studio's own bridge class on the phone's side: whether this device may
// show the developer node (asked once per process), the notice badge button,
// and asset bundles packed into the app.

#include <string_view>

#include "engine/core/Asset.h"

namespace engine {
class AssetBundle;
}

namespace game {

class QvAndroid {
public:
    // -1 not asked yet, 0 no, 1 yes.
    static inline int isShowQvNodeSta = -1;

    static bool isShowQvNode();
    // False on a device; the engine's answer on the desktop.
    static bool isEditor();
    // Whether the notice badge button is shown.
    static bool showBtn12();
    // The bundle packed into the app under bundleDir/bundleName ("LoadAssets"
    // answers its bytes), or none. Both names stay inside the package's
    // folders. An empty answer (the desktop has no packed bundles) is said
    // once in the log.
    static engine::Asset<engine::AssetBundle> getAssetBundleOfAndroid(std::string_view bundleName,
                                                                      std::string_view bundleDir);

    // Forgets that the empty answer was logged (tests).
    static void ResetForTests() { s_saidNoPackedBundles = false; }

private:
    static inline bool s_saidNoPackedBundles = false;
};

}  // namespace game
