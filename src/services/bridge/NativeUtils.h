#pragma once
// The game's bridge object for the phone's side, a component on the scene
// object "NativeUtils". Calls go by method name to the publisher's utility
// class (platform::AndroidClass::Publisher) through platform::Bridge. While
// the bridge is disabled (m_IsEnable false) nothing is asked and every call
// answers its disabled default: nothing, false, 0, -1 for a long, "".
//
// The phone's side answers with one-string messages to the object. The
// component registers each answer under the name below and checks it before
// it acts: a dialog answer only for a dialog the game showed, the lottery
// page's answers only while its exchange is open (LotteryExchange.h), no
// text longer than kMaxAnswerLength. The answers whose bodies need the game's
// data and inventory run the handler that InstallServicesOnline() sets
// (services/online/Install.h), the advert and pay answers the one that
// InstallServicesMonetisation() sets (services/monetisation/Install.h);
// without one they are logged and dropped.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "platform/AndroidClass.h"
#include "platform/Bridge.h"

namespace game {

class NativeUtils : public engine::Behaviour {
public:
    using Args = platform::Bridge::Args;
    using ArgList = std::initializer_list<platform::Bridge::Arg>;

    static constexpr std::string_view ObjectName = "NativeUtils";
    // Longer answers are refused unread.
    static constexpr size_t kMaxAnswerLength = 64 * 1024;

    static inline bool m_IsEnable = true;

    // The component on "NativeUtils"; made on a new object of that name, kept
    // across scene loads, when there is none. The object also carries the
    // publisher SDK's glue (TesselSDKScript) and the consent component
    // (PelGDPRUtils), so every answer of the phone's side lands on it.
    static engine::Ref<NativeUtils> Instance();

    NativeUtils();

    // Calls on the publisher's class. The calls that open an address
    // ("openFacebookMain", "openFeedback", ...) take http(s) addresses only.
    static void Call(std::string_view methonName, Args args);
    static void Call(std::string_view methonName, ArgList args = {}) { Call(methonName, AsArgs(args)); }
    static bool Call_bool(std::string_view methonName, Args args);
    static bool Call_bool(std::string_view methonName, ArgList args = {}) {
        return Call_bool(methonName, AsArgs(args));
    }
    static int32_t Call_int(std::string_view methonName, Args args);
    static int32_t Call_int(std::string_view methonName, ArgList args = {}) {
        return Call_int(methonName, AsArgs(args));
    }
    static int64_t Call_long(std::string_view methonName, Args args);
    static int64_t Call_long(std::string_view methonName, ArgList args = {}) {
        return Call_long(methonName, AsArgs(args));
    }
    static std::string Call_string(std::string_view methonName, Args args);
    static std::string Call_string(std::string_view methonName, ArgList args = {}) {
        return Call_string(methonName, AsArgs(args));
    }
    // The typed form: Call<bool>, Call<int>, Call<int64_t>, Call<std::string>.
    template <class T>
    static T Call(std::string_view methonName, ArgList args = {}) {
        if constexpr (std::is_same_v<T, bool>)
            return Call_bool(methonName, args);
        else if constexpr (std::is_same_v<T, std::string>)
            return Call_string(methonName, args);
        else if constexpr (std::is_same_v<T, int64_t>)
            return Call_long(methonName, args);
        else
            return static_cast<T>(Call_int(methonName, args));
    }
    // Like Call, for the calls that copy files out of the app's package
    // ("copyFileFromPack"(file name, destination path)): the file name must
    // be a plain name and the destination lie inside the player's data
    // folder, else nothing is asked.
    static void CallSpec(std::string_view methonName, ArgList args = {});

    // Named calls.
    static void reportGamePlaying();
    // Rewarded video is always supported: the studio's own advert logic
    // decides, so the phone's side is not asked.
    static bool IsSupportVideoScene(int scene);
    // An attribution event ("appsflyerTrackEvent" on the analytics class).
    static void reportAppsflyer(std::string_view eventName, std::string_view json);
    // The level the app was opened for from a notification, or -1. Only a
    // level of the level table, 998 or 999 is taken; anything else is -1.
    static int LoginFromNotificaiton();
    static void showToast(std::string_view text);
    static int GetScreenWidth();
    static int GetScreenHeight();
    // The floating promotion icon at (x, y) of the 720 x 1280 design layout;
    // its picture and click-through must be http(s) addresses.
    static void ShowGifIcon(int x, int y, std::string_view image, std::string_view click);
    static void HideGifIcon();
    // Asks the store channel and answers true whatever it says.
    static bool isCanShowKelvatt();
    // In-app downloads are never paused from here: no effect.
    static void InsideDownload(int pause);
    // A tall screen: height / width at least 2.
    static bool IsIphoneX();

    // The answers of the phone's side, also called in process (a redeemed
    // code and the debug panel grant through sendPrize; the menu jumps with
    // jumpToLevel). Each but SharePicture runs its handler below.
    //
    // "scene|id|count": grants count of item id (the scene is only logged).
    static void sendPrize(std::string_view text);
    // A level number as text: the menu moves to it; "999" opens the shop,
    // "998" the lottery page.
    static void jumpToLevel(std::string_view text);
    // The lottery page asks for the item counts; it gets them with "getProps".
    static void getProps(std::string_view text);
    static void setAddPropNumberData(std::string_view json);
    static void setLevelData(std::string_view json);
    // "scene|result" of a shared picture: TesselSDKScript::OVSystemFBShareCallback.
    static void SharePicture(std::string_view text);
    // The id of the native dialog the player acknowledged, for
    // ExceptionManager.HanleErrorWindow (whose library sets the handler).
    static void CallDialog(std::string_view text);

    // The advert side's answer to a requested advert, "scene|status" with
    // the status started, success, failure or shown (and for a failure
    // optionally "|source"), for ADUtils::OnADCallbackMessage; the pay side's
    // answer to a purchase (IAPManager::onPayCallback) and its list of store
    // prices (IAPManager::onPayProductInfos). Each checks the answer against
    // the request it waits for; the monetisation library sets the handlers.
    static void OnADCallbackMessage(std::string_view text);
    static void onPayCallback(std::string_view text);
    static void onPayProductInfos(std::string_view json);

    using AnswerHandler = std::function<void(std::string_view text)>;
    // Set all at once by InstallServicesMonetisation() (services/monetisation/Install.h); until then each is
    // empty and its wrapper gives the default its comment names.
    struct MonetisationAnswers {
        AnswerHandler OnADCallbackMessageHandler;
        AnswerHandler onPayCallbackHandler;
        AnswerHandler onPayProductInfosHandler;
    };
    static inline MonetisationAnswers monetisationAnswers;
    // Set by InstallDevtools().
    static inline AnswerHandler CallDialogHandler;
    // LogoView.OpenLotteryH5(LotteryH5ShowType.OpenScreen), the level jump
    // "998"; the home page sets it. Unset: logged, nothing.
    // Set by InstallScreensMenu().
    static inline std::function<void()> OpenLotteryPageHandler;
    // Set all at once by InstallServicesOnline() (services/online/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        AnswerHandler sendPrizeHandler;
        AnswerHandler jumpToLevelHandler;
        AnswerHandler getPropsHandler;
        AnswerHandler setAddPropNumberDataHandler;
        AnswerHandler setLevelDataHandler;
        // Whether a level number has a row in the level table; the services
        // library answers once installed. Without it no level is known.
        std::function<bool(int level)> LevelExistsSource;
    };
    static inline Answers answers;

    // Forgets the dialogs shown (tests).
    static void ResetForTests();

private:
    static Args AsArgs(ArgList args) { return Args(args.begin(), args.size()); }
    static void NoteDialogShown(Args args);
    void RegisterAnswer(std::string name, bool lotteryOnly, void (*answer)(std::string_view));
    static bool TakeDialogAnswer(std::string_view id);

    static inline engine::Ref<NativeUtils> s_instance;
    // The ids of the native dialogs shown and not yet acknowledged.
    static inline std::vector<std::string> m_shownDialogs;
};

}  // namespace game
