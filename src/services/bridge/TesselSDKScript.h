#pragma once
// The publisher SDK's glue: the game language, the version name, the
// feedback and update pages, the launch promotion, the home-page data, links
// out of the game and the lottery page. Its operations are class-wide; the
// component (m_builder, on the scene object "NativeUtils") takes the SDK's
// answers. Where an operation needs the player's data it asks the source
// that a higher library sets at install, and each source's behaviour while
// unset is written beside it.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

class TesselSDKScript : public engine::Behaviour {
public:
    // How JumpToGp opens an address.
    static constexpr int JumpWebView = 1;
    static constexpr int JumpStorePage = 2;
    static constexpr int JumpBrowser = 4;
    static constexpr int JumpLottery = 10;

    // The component that takes the SDK's answers.
    static inline engine::Ref<TesselSDKScript> m_builder;

    TesselSDKScript();
    void Awake() override;

    // Tells the SDK the game language: "setLanguage"("zh", "cn") for "zh_cn",
    // ("zh", "tw") for "zh_tw", (code, "") otherwise; then "onLanguageInitOver".
    static void ChangeGameLanguage(std::string_view code);
    static std::string GetSystemLanguage();
    // Nothing to set up on this side.
    static void InitMagic(std::string_view /*language*/) {}
    static std::string GetVersionName();
    static void OpenFeedback();
    static void CheckUpdate();
    // Hands the stored server user id to the phone's side (the call log
    // shows it redacted); nothing without one.
    static void SendLeaderboardID();
    // The home-page promotion JSON (the SDK's data slot 2).
    static std::string GetHomePageData();
    // Whether the SDK showed its launch promotion: never asked, and false,
    // while the player owns premium.
    static bool ShowPlovinActivity(int loginCount, bool isMainView);
    // Whether any of the packages named in the ";"-separated list is installed.
    static bool IsInstalled(std::string_view pkName);
    // Opens an http(s) address: 1 in the in-app web view, 2 the store page, 4
    // the system browser, 10 the lottery page with its upload data for the
    // show type (which opens the lottery exchange). Other addresses and
    // types are refused with an error line.
    static void JumpToGp(std::string_view address, int type, int closeFlag, int showType);

    // The SDK's answer that its launch promotion was closed: the promotion
    // data module records it as shown.
    static void HandleHidePlovinActivity(std::string_view text);
    // "scene|result" of a shared picture: the share report row.
    static void OVSystemFBShareCallback(std::string_view text);

    // PlovinDataModule.IsShow = true. Unset: logged, nothing.
    // Set by InstallScreensRewards().
    static inline std::function<void()> PlovinShownHandler;
    // Set all at once by InstallServicesOnline() (services/online/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Whether the player owns premium (item 2). Unset: not owned.
        std::function<bool()> PremiumOwnedSource;
        // The stored server user id ("" when none). Unset: none.
        std::function<std::string()> ServerUserIdSource;
        // The share report of OVSystemFBShareCallback (the analytics row). Unset:
        // logged, nothing.
        std::function<void(std::string_view text)> OVSystemFBShareCallbackHandler;
    };
    static inline Answers answers;
};

}  // namespace game
