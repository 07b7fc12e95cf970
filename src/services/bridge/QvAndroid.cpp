/*
 * Asks the studio's class through platform::Bridge directly, since the calls of NativeUtils go to
 * the publisher's class; each method that reaches the phone therefore tests
 * NativeUtils::m_IsEnable itself. isShowQvNode keeps its first answer, while showBtn12 and
 * getAssetBundleOfAndroid ask again each time.
 */
#include "services/bridge/QvAndroid.h"

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "services/bridge/BridgeChecks.h"
#include "services/bridge/NativeUtils.h"

namespace game {

namespace Class = platform::AndroidClass;

bool QvAndroid::isShowQvNode() {
    // A first call made while the bridge is disabled stores 0, and enabling the bridge later does
    // not change it.
    if (isShowQvNodeSta == -1) {
        // A disabled bridge answers no, like every bool call.
        isShowQvNodeSta =
            NativeUtils::m_IsEnable && platform::Bridge::CallBool(Class::Studio, "isShowQvNode") ? 1 : 0;
        engine::Log::Developer(engine::LogSeverity::Error,
                               "qv isShowQvNode值为" + std::to_string(isShowQvNodeSta));
    }
    return isShowQvNodeSta == 1;
}

bool QvAndroid::isEditor() {
    return engine::Application::isEditor();
}

bool QvAndroid::showBtn12() {
    if (!NativeUtils::m_IsEnable) return false;
    return platform::Bridge::CallBool(Class::Studio, "showBtn12");
}

engine::Asset<engine::AssetBundle> QvAndroid::getAssetBundleOfAndroid(std::string_view bundleName,
                                                                      std::string_view bundleDir) {
    // Tested before the m_IsEnable check, so a bad name is logged even when the bridge is
    // disabled.
    if (!BridgeChecks::IsPlainFileName(bundleName) || !BridgeChecks::IsRelativePathInside(bundleDir)) {
        engine::Log::Error("QvAndroid: the packed bundle \"" + std::string(bundleDir) + "/" +
                           std::string(bundleName) + "\" lies outside the package's folders; not loaded");
        return {};
    }
    if (!NativeUtils::m_IsEnable) return {};
    const std::string bytes = platform::Bridge::CallString(Class::Studio, "LoadAssets",
                                                           {std::string(bundleName), std::string(bundleDir)});
    // One flag serves all bundles: after the first empty answer, another missing bundle returns
    // none without a log line.
    if (bytes.empty()) {
        if (!s_saidNoPackedBundles)
            engine::Log::Warning("QvAndroid: the app package holds no bundle " + std::string(bundleName) +
                                 " (packed bundles exist on the phone only)");
        s_saidNoPackedBundles = true;
        return {};
    }
    // The string only carries raw bytes; copying from begin to end keeps zero bytes that a C
    // string would stop at.
    return engine::AssetBundle::LoadFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace game
