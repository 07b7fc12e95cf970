/*
 * Sends calls to the publisher's class and takes the phone's answers back, with checks in both
 * directions. An outgoing call passes the m_IsEnable switch, and a call that opens an address or
 * copies a file has its arguments tested before platform::Bridge gets it. Incoming messages are
 * registered by the constructor, so they need the component that Instance() puts on the scene
 * object; each is checked on arrival and then passed on, mostly through RunHandler. The two
 * directions share m_shownDialogs: Call notes an id when it sends "showDialog", and the
 * "CallDialog" message uses it up.
 */
#include "services/bridge/NativeUtils.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/ComputedValue.h"
#include "services/bridge/BridgeChecks.h"
#include "services/bridge/LotteryExchange.h"
#include "services/bridge/PelGDPRUtils.h"
#include "services/bridge/TesselSDKScript.h"

namespace game {

namespace {
namespace Class = platform::AndroidClass;
namespace Bridge = platform::Bridge;

// Numbers that stand for a screen instead of a level; LoginFromNotificaiton passes them on without
// asking the level table.
constexpr int kShopJump = 999;
constexpr int kLotteryJump = 998;
// Dialogs the player has not answered yet; more means the answers are lost,
// and the oldest are forgotten first.
constexpr size_t kMaxShownDialogs = 16;
// The calls that hand the phone's side an address to open (their first
// argument): web pages only, never another scheme the system would act on.
constexpr std::string_view kAddressCalls[] = {"openFacebookMain", "openFeedback", "openWebView",
                                              "openStorePage", "jumpToLottery"};

// The match is exact, and Call then tests only the first argument. A new call that opens an
// address needs its name in kAddressCalls, and its address must come first.
bool OpensAddress(std::string_view method) {
    for (std::string_view call : kAddressCalls)
        if (call == method) return true;
    return false;
}

// Gives the address, file and dialog checks one form to work on, whatever type the caller put in
// the argument.
std::string TextOf(const Bridge::Arg& arg) {
    return platform::ComputedValue::TextOf(platform::ComputedValue::ValueOf(arg));
}

void Refuse(std::string_view what, std::string_view why) {
    engine::Log::Error("NativeUtils: " + std::string(what) + " refused: " + std::string(why));
}

// An unset handler is a normal state before installation, so it warns instead of failing. The log
// takes at most 80 bytes of the text, which may be up to kMaxAnswerLength long.
void RunHandler(const NativeUtils::AnswerHandler& handler, std::string_view name, std::string_view text) {
    if (handler) {
        handler(text);
        return;
    }
    engine::Log::Warning("NativeUtils: nothing handles " + std::string(name) + "(\"" +
                         std::string(text.substr(0, 80)) + "\") yet; dropped");
}

// Whether `path` lies inside `folder` once both are made absolute and their
// "." and ".." parts are resolved (the folders need not exist).
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    auto absolutePath = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    if (error) return false;
    auto absoluteFolder = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
    if (error || absoluteFolder.empty()) return false;
    // The comparison goes part by part, not by string prefix. With the folder /data/files,
    // /data/files/a.db gives "a.db" and is inside, while /data/files2/a.db gives "../files2/a.db"
    // and is not. The folder itself gives "." and counts as inside; an empty result means no
    // relative path exists.
    auto relative = absolutePath.lexically_relative(absoluteFolder);
    return !relative.empty() && *relative.begin() != "..";
}
}  // namespace

// Tries the cached component, then one already in the scene, and only then builds a new object.
// The scene lookup matters after ResetForTests, which drops the cached reference but leaves the
// object standing.
engine::Ref<NativeUtils> NativeUtils::Instance() {
    if (s_instance) return s_instance;
    if (auto holder = engine::GameObject::Find(ObjectName))
        if (auto found = holder->GetComponent<NativeUtils>()) return s_instance = found;
    auto holder = engine::GameObject::Create(std::string(ObjectName));
    engine::DontDestroyOnLoad(holder);
    s_instance = holder->AddComponent<NativeUtils>();
    if (!holder->GetComponent<TesselSDKScript>()) holder->AddComponent<TesselSDKScript>();
    if (!holder->GetComponent<PelGDPRUtils>()) holder->AddComponent<PelGDPRUtils>();
    return s_instance;
}

// The flag true marks the answers that need an open lottery exchange. "CallDialog" is registered
// by hand because its check is of another kind: it consumes the id of a shown dialog.
NativeUtils::NativeUtils() {
    RegisterAnswer("sendPrize", true, &NativeUtils::sendPrize);
    RegisterAnswer("getProps", true, &NativeUtils::getProps);
    RegisterAnswer("setAddPropNumberData", true, &NativeUtils::setAddPropNumberData);
    RegisterAnswer("setLevelData", true, &NativeUtils::setLevelData);
    RegisterAnswer("jumpToLevel", false, &NativeUtils::jumpToLevel);
    RegisterAnswer("SharePicture", false, &NativeUtils::SharePicture);
    RegisterAnswer("OnADCallbackMessage", false, &NativeUtils::OnADCallbackMessage);
    RegisterAnswer("onPayCallback", false, &NativeUtils::onPayCallback);
    RegisterAnswer("onPayProductInfos", false, &NativeUtils::onPayProductInfos);
    RegisterMessage("CallDialog", [](std::string_view text) {
        if (text.size() > kMaxAnswerLength) return Refuse("CallDialog", "the answer is too long");
        // The check also removes the id, so a repeated answer to the same dialog is refused.
        if (!TakeDialogAnswer(text))
            return Refuse("CallDialog(\"" + std::string(text.substr(0, 80)) + "\")",
                          "no dialog of that id is waiting for an answer");
        CallDialog(text);
    });
}

// The checks live in this wrapper, not in the answer functions, so code that calls sendPrize or
// jumpToLevel in process skips them and needs no open lottery page. The lambda keeps its own copy
// of the name, since messages arrive long after this call has returned.
void NativeUtils::RegisterAnswer(std::string name, bool lotteryOnly, void (*answer)(std::string_view)) {
    RegisterMessage(name, [name, lotteryOnly, answer](std::string_view text) {
        if (text.size() > kMaxAnswerLength) return Refuse(name, "the answer is too long");
        // Asked when the message arrives, not at registration, so the same registration serves
        // each later exchange.
        if (lotteryOnly && !LotteryExchange::IsOpen())
            return Refuse(name + "(\"" + std::string(text.substr(0, 80)) + "\")", "no lottery page is open");
        answer(text);
    });
}

void NativeUtils::Call(std::string_view methonName, Args args) {
    if (!m_IsEnable) return;
    // The empty test must come first: it keeps args[0] from being read when there are no
    // arguments, and refuses the call instead.
    if (OpensAddress(methonName) && (args.empty() || !BridgeChecks::IsWebAddress(TextOf(args[0]))))
        return Refuse(methonName, "only http(s) addresses are opened");
    // Noted before the call goes out, so an answer that came back during the call would already
    // find its id.
    if (methonName == "showDialog") NoteDialogShown(args);
    Bridge::Call(Class::Publisher, methonName, args);
}

bool NativeUtils::Call_bool(std::string_view methonName, Args args) {
    if (!m_IsEnable) return false;
    return Bridge::CallBool(Class::Publisher, methonName, args);
}

int32_t NativeUtils::Call_int(std::string_view methonName, Args args) {
    if (!m_IsEnable) return 0;
    return Bridge::CallInt(Class::Publisher, methonName, args);
}

// The disabled default is -1 here but 0 in Call_int, so callers must not test both the same way.
int64_t NativeUtils::Call_long(std::string_view methonName, Args args) {
    if (!m_IsEnable) return -1;
    return Bridge::CallLong(Class::Publisher, methonName, args);
}

std::string NativeUtils::Call_string(std::string_view methonName, Args args) {
    if (!m_IsEnable) return {};
    return Bridge::CallString(Class::Publisher, methonName, args);
}

// Only "copyFileFromPack" gets the extra test; other names go straight to Call. The test runs even
// while the bridge is disabled, so bad arguments are logged in either state.
void NativeUtils::CallSpec(std::string_view methonName, ArgList args) {
    if (methonName == "copyFileFromPack") {
        const Args list = AsArgs(args);
        // The size test guards the two index reads after it; a list with more or fewer than two
        // arguments is refused.
        if (list.size() != 2 || !BridgeChecks::IsPlainFileName(TextOf(list[0])) ||
            !IsInside(TextOf(list[1]), engine::Application::persistentDataPath()))
            return Refuse("copyFileFromPack",
                          "the file must be a plain name copied into the player's data folder");
    }
    Call(methonName, args);
}

void NativeUtils::reportGamePlaying() {
    Call("reportGamePlaying");
}

bool NativeUtils::IsSupportVideoScene(int) {
    return true;
}

// Goes to the analytics class, which Call cannot reach, so it has to test m_IsEnable itself.
void NativeUtils::reportAppsflyer(std::string_view eventName, std::string_view json) {
    if (!m_IsEnable) return;
    Bridge::Call(Class::Analytics, "appsflyerTrackEvent", {std::string(eventName), std::string(json)});
}

// A disabled bridge makes Call_int answer 0, which is neither a screen number nor above zero, so
// it is logged as refused and becomes -1. While LevelExistsSource is unset, a level such as 25
// also becomes -1, but 998 and 999 still pass.
int NativeUtils::LoginFromNotificaiton() {
    const int level = Call_int("LoginFromNotificaiton");
    if (level == -1 || level == kShopJump || level == kLotteryJump) return level;
    if (level > 0 && answers.LevelExistsSource && answers.LevelExistsSource(level)) return level;
    Refuse("LoginFromNotificaiton " + std::to_string(level), "no level of the level table");
    return -1;
}

void NativeUtils::showToast(std::string_view text) {
    Call("showToast", {std::string(text)});
}

int NativeUtils::GetScreenWidth() {
    return Call_int("GetScreenWidth");
}

int NativeUtils::GetScreenHeight() {
    return Call_int("GetScreenHeight");
}

// Both addresses are tested here because Call looks only at a first argument, and here that is x.
void NativeUtils::ShowGifIcon(int x, int y, std::string_view image, std::string_view click) {
    if (!BridgeChecks::IsWebAddress(image) || !BridgeChecks::IsWebAddress(click))
        return Refuse("ShowGifIcon", "the picture and the click-through must be http(s) addresses");
    Call("ShowGifIcon", {int32_t{x}, int32_t{y}, std::string(image), std::string(click)});
}

void NativeUtils::HideGifIcon() {
    Call("HideGifIcon");
}

bool NativeUtils::isCanShowKelvatt() {
    (void)Call_bool("IsTapTapChannel");
    return true;
}

void NativeUtils::InsideDownload(int) {}

// A screen of 1080 x 2160 gives 2.0 and counts; 1080 x 1920 gives about 1.78 and does not. A width
// of zero or less answers false before the division.
bool NativeUtils::IsIphoneX() {
    const int width = engine::Screen::width();
    if (width <= 0) return false;
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(width) >= 2.0f;
}

void NativeUtils::sendPrize(std::string_view text) {
    RunHandler(answers.sendPrizeHandler, "sendPrize", text);
}

void NativeUtils::jumpToLevel(std::string_view text) {
    RunHandler(answers.jumpToLevelHandler, "jumpToLevel", text);
}

void NativeUtils::getProps(std::string_view text) {
    RunHandler(answers.getPropsHandler, "getProps", text);
}

void NativeUtils::setAddPropNumberData(std::string_view json) {
    RunHandler(answers.setAddPropNumberDataHandler, "setAddPropNumberData", json);
}

void NativeUtils::setLevelData(std::string_view json) {
    RunHandler(answers.setLevelDataHandler, "setLevelData", json);
}

void NativeUtils::SharePicture(std::string_view text) {
    TesselSDKScript::OVSystemFBShareCallback(text);
}

void NativeUtils::OnADCallbackMessage(std::string_view text) {
    RunHandler(monetisationAnswers.OnADCallbackMessageHandler, "OnADCallbackMessage", text);
}

void NativeUtils::onPayCallback(std::string_view text) {
    RunHandler(monetisationAnswers.onPayCallbackHandler, "onPayCallback", text);
}

void NativeUtils::onPayProductInfos(std::string_view json) {
    RunHandler(monetisationAnswers.onPayProductInfosHandler, "onPayProductInfos", json);
}

void NativeUtils::CallDialog(std::string_view text) {
    RunHandler(CallDialogHandler, "CallDialog", text);
}

// The dialog's id is the fourth argument. With fewer arguments, or an id that is not a decimal
// number, nothing is noted; the dialog is still sent, but its answer will be refused.
void NativeUtils::NoteDialogShown(Args args) {
    if (args.size() < 4) return;
    std::string id = TextOf(args[3]);
    if (!BridgeChecks::ParseDecimal(id)) return;
    // New ids go to the back, so the front is the oldest; dropping it first keeps the list at 16
    // or fewer.
    if (m_shownDialogs.size() >= kMaxShownDialogs) m_shownDialogs.erase(m_shownDialogs.begin());
    m_shownDialogs.push_back(std::move(id));
}

// Ids are compared as text, so "07" does not answer dialog "7". An id shown twice is held twice
// and can be answered twice, as one entry goes each time.
bool NativeUtils::TakeDialogAnswer(std::string_view id) {
    auto found = std::find(m_shownDialogs.begin(), m_shownDialogs.end(), id);
    if (found == m_shownDialogs.end()) return false;
    m_shownDialogs.erase(found);
    return true;
}

void NativeUtils::ResetForTests() {
    m_shownDialogs.clear();
    s_instance = {};
}

}  // namespace game
