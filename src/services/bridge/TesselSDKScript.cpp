/*
 * Wraps the publisher SDK's features as named calls, nearly all sent through NativeUtils and so
 * subject to its enable switch and address checks. JumpToGp picks the way an address is opened
 * and, for the lottery page, also starts the LotteryExchange that lets the page's answers in. Two
 * callbacks come back, the hidden promotion as a message and the share result by way of
 * NativeUtils::SharePicture, and each goes to an installed handler or is logged.
 */
#include "services/bridge/TesselSDKScript.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/ApplicationInfo.h"
#include "services/bridge/BridgeChecks.h"
#include "services/bridge/LotteryExchange.h"
#include "services/bridge/NativeUtils.h"

namespace game {

namespace {
// The SDK's data slot of the home-page promotion.
constexpr int32_t kHomePageSlot = 2;
constexpr std::string_view kHomePageSection = "orvanta_homepage_section";

void TesselSDKScriptRefuse(std::string_view what, std::string_view why) {
    engine::Log::Error("TesselSDKScript: " + std::string(what) + " refused: " + std::string(why));
}
}  // namespace

TesselSDKScript::TesselSDKScript() {
    RegisterMessage("HandleHidePlovinActivity",
                    [](std::string_view text) { HandleHidePlovinActivity(text); });
}

// The first component to wake keeps the slot; a later one leaves it alone.
void TesselSDKScript::Awake() {
    if (!m_builder) m_builder = engine::Ref<TesselSDKScript>(this);
}

// Only the exact codes "zh_cn" and "zh_tw" are split: "zh_tw" is sent as "zh" and "tw". Any other
// code goes whole with an empty region, so "en" is sent as "en" and "".
void TesselSDKScript::ChangeGameLanguage(std::string_view code) {
    engine::Log::Info("TesselSDKScript ChangeGameLanguage " + std::string(code));
    std::string language(code);
    std::string region;
    if (code == "zh_cn") {
        language = "zh";
        region = "cn";
    } else if (code == "zh_tw") {
        language = "zh";
        region = "tw";
    }
    NativeUtils::Call("setLanguage", {language, region});
    NativeUtils::Call("onLanguageInitOver");
}

std::string TesselSDKScript::GetSystemLanguage() {
    return NativeUtils::Call_string("getSystemLanguage");
}

std::string TesselSDKScript::GetVersionName() {
    return NativeUtils::Call_string("getVersionName");
}

void TesselSDKScript::OpenFeedback() {
    NativeUtils::Call("openSdkFeedback");
}

void TesselSDKScript::CheckUpdate() {
    NativeUtils::Call("checkUpdate");
}

// An unset source and an empty id are treated alike: nothing is sent.
void TesselSDKScript::SendLeaderboardID() {
    const std::string id = answers.ServerUserIdSource ? answers.ServerUserIdSource() : std::string();
    if (id.empty()) return;
    NativeUtils::Call("SendLeaderboardID", {id});
}

std::string TesselSDKScript::GetHomePageData() {
    return NativeUtils::Call_string(
        "getStringValue", {kHomePageSlot, std::string(kHomePageSection), std::string(), std::string()});
}

// A premium owner gets false without the phone being asked. While PremiumOwnedSource is unset the
// player counts as not premium, so the call goes out. The view is sent as 1 for the main view and
// 2 for others.
bool TesselSDKScript::ShowPlovinActivity(int loginCount, bool isMainView) {
    if (answers.PremiumOwnedSource && answers.PremiumOwnedSource()) return false;
    return NativeUtils::Call_bool("showOpenScreenAd", {int32_t{loginCount}, int32_t{isMainView ? 1 : 2}});
}

// Takes names separated by semicolons and answers true if at least one is installed. The loop does
// not stop at a hit, so "a;b" asks about both; empty pieces, as after a trailing semicolon, are
// skipped.
bool TesselSDKScript::IsInstalled(std::string_view pkName) {
    bool installed = false;
    for (std::string_view name : engine::text::Split(pkName, ';'))
        if (!name.empty() && NativeUtils::Call_bool("isInstalled", {std::string(name)})) installed = true;
    return installed;
}

// The address is tested before the type is looked at, so a bad one is refused for every type. The
// browser case relies on this test, because it goes to OpenURL and not through the address check
// in NativeUtils::Call.
void TesselSDKScript::JumpToGp(std::string_view address, int type, int closeFlag, int showType) {
    if (!BridgeChecks::IsWebAddress(address))
        return TesselSDKScriptRefuse("JumpToGp type " + std::to_string(type),
                                     "only http(s) addresses are opened");
    const std::string link(address);
    switch (type) {
        case JumpWebView:
            NativeUtils::Call("openWebView", {link, int32_t{closeFlag}});
            return;
        case JumpStorePage:
            NativeUtils::Call("openStorePage", {link});
            return;
        case JumpBrowser:
            engine::Application::OpenURL(link);
            return;
        case JumpLottery: {
            std::string data;
            if (LotteryExchange::answers.UploadDataSource)
                data = LotteryExchange::answers.UploadDataSource(showType);
            else
                engine::Log::Warning(
                    "TesselSDKScript: no lottery data module; the lottery page opens without data");
            // Opened before the page is, so that its first requests already find an open exchange;
            // the ten minutes count from here.
            LotteryExchange::Open();
            NativeUtils::Call("jumpToLottery", {link, data});
            return;
        }
        default:
            TesselSDKScriptRefuse("JumpToGp type " + std::to_string(type), "no such way to open an address");
    }
}

// The message's text is ignored; its arrival alone is the signal.
void TesselSDKScript::HandleHidePlovinActivity(std::string_view) {
    if (PlovinShownHandler)
        PlovinShownHandler();
    else
        engine::Log::Warning(
            "TesselSDKScript: no promotion data module records HandleHidePlovinActivity yet");
}

void TesselSDKScript::OVSystemFBShareCallback(std::string_view text) {
    if (answers.OVSystemFBShareCallbackHandler)
        answers.OVSystemFBShareCallbackHandler(text);
    else
        engine::Log::Warning("TesselSDKScript: nothing reports OVSystemFBShareCallback(\"" +
                             std::string(text.substr(0, 80)) + "\") yet");
}

}  // namespace game
