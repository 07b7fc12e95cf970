// The advert side's answers and what a rewarded video's outcome does, scene
// by scene.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/EventSystem.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/BridgeChecks.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAdsReceiver.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
// What a scene's success pays.
enum class Pays {
    Receiver,           // Ads_Call_Success of the screen or data module registered under the scene's name
    LivesForVideo,      // GameManager.RewardForVideo
    LevitateByVideo,    // PropLevitate.LevitateVideoCallback, then CC_SELECT_ADLEVITATE
    Levitate,           // PropLevitate.AddLevitate
    ShieldBySelection,  // PropsShield.AddShield, then CC_SELECT_ADSHIELD
    Shield,             // PropsShield.AddShield
    ReviveItem,         // CC_FUHUO_AD_BLOCK with the scene
    InSitu,             // CC_SITU_AD_BLOCK with the scene
};

struct Answer {
    int scene = 0;
    // The requesting screen's analytics code, -1 for none.
    int analyticsScene = -1;
    // A failure's source code, 0 when the answer names none.
    int source = 0;
};

// One line of the scene table: how a success is paid, who is told of a failure and which analytics
// rows go out. The receiver name matters only with Pays::Receiver; the other kinds leave it empty.
struct SceneRow {
    int scene;
    Pays pays;
    std::string receiver{};
    // Chooses the registry in which ReceiverOf looks the name up: true for DataModuleManager,
    // false for ViewModuleManager.
    bool dataModule = false;
    // The receiver has a failure handler.
    bool failure = true;
    // The analytics rows the advert layer itself reports, before it pays.
    void (*successRows)(const Answer&) = nullptr;
    // Either pointer may be null, which means that the advert layer reports no row for that
    // outcome.
    void (*failureRows)(const Answer&) = nullptr;
};

void Report(std::string_view table, const std::string& row) {
    TabrelUtils::ReportTabrel(table, row, true);
}

// AdsRow(54, 2, 0) reports "scenes=54&action=2&source=0". The first number is an analytics code,
// which need not equal the advert scene: 54 belongs to the success of scene 16.
void AdsRow(int scenes, int action, int source) {
    Report(TabrelTable::ORVANTA_GAMES_ADS, "scenes=" + std::to_string(scenes) + "&action=" +
                                               std::to_string(action) + "&source=" + std::to_string(source));
}

// The small-level continue: the pop-up's code by whole world (18) or small
// level (17), then the requesting screen's code.
void SmallLevelRows(const Answer& answer) {
    const int popstate = shared::GameManager::WorldSmallNum == -1 ? 18 : 17;
    Report(TabrelTable::ORVANTA_GAMES_POPS,
           "popstate=" + std::to_string(popstate) +
               "&action=7&level=" + std::to_string(shared::GameManager::WorldNum()) + "&needs=0&minilevel=0");
    // Only a request made through NewShowAd can bring a code; showAd stores -1. In that case the
    // pops row above has already gone out and just the ads row is left out.
    if (answer.analyticsScene >= 0)
        AdsRow(answer.analyticsScene, 2, 0);
    else
        engine::Log::Error(
            "ADUtils: the small-level video was asked for without its analytics code; its ads row "
            "is not reported");
}

// The table is built on the first call and never changes afterwards, so the row pointers that
// RowOf hands out stay valid for the rest of the run.
const std::vector<SceneRow>& SceneRows() {
    static const std::vector<SceneRow> rows = [] {
        // Builds a row paid through a registered screen. Passing false as the last argument keeps
        // DispatchVideo from calling Ads_Call_Failure on it.
        auto screen = [](int scene, const std::string& name, bool failure = true) {
            return SceneRow{scene, Pays::Receiver, name, false, failure};
        };
        // Each scene appears once, because RowOf stops at the first match and a second row for the
        // same number would never be used. A scene without a row, such as SENCE_GAME (4), pays
        // nothing here and only has its outcome events raised.
        std::vector<SceneRow> table = {
            {ADUtils::SENCE_RESLUT, Pays::LivesForVideo},
            {ADUtils::SENCE_RESLUT_BEFORE, Pays::LivesForVideo},
            {ADUtils::SENCE_RESULT_HOT, Pays::LivesForVideo},
            {ADUtils::SENCE_RESULT_BEFORE_HOT, Pays::LivesForVideo},
            {ADUtils::SENCE_SELECTPROP_LEVITATE_1, Pays::LevitateByVideo},
            {ADUtils::SENCE_SELECTPROP_LEVITATE_2, Pays::Levitate},
            {ADUtils::SCENCE_SELECTPROP_SHIED_1, Pays::ShieldBySelection},
            {ADUtils::SCENCE_SELECTPROP_SHIED_2, Pays::Shield},
            {ADUtils::SCENCE_GAME_FUGUO, Pays::ReviveItem},
            {ADUtils::SCENCE_GAME_SITU, Pays::InSitu},
            screen(ADUtils::SENCE_FREE_SHIELD, ViewsName::ShoppingViewModule, false),
            screen(ADUtils::SENCE_UNLOCK, ViewsName::UnlockViewModule),
            screen(8, ViewsName::ArchivePointResurrectionViewModule),
            screen(ADUtils::SENCE_DOUBLE_PRIZE, ViewsName::ResultDoubleRewardViewModule),
            screen(ADUtils::SCENCE_RESULT_SHIED, ViewsName::ResultNormalViewModule),
            screen(ADUtils::SCENCE_RESULT_FUHUO_2, ViewsName::ResultNormalViewModule),
            screen(ADUtils::SCENCE_RESULT_SHIED_2, ViewsName::ResultNormalViewModule),
            screen(14, ViewsName::ResultNormalViewModule),
            screen(ADUtils::SCENE_START_WELFARE, ViewsName::StartWelfareViewModule),
            screen(ADUtils::SCENE_ROLE_FRAG, ViewsName::RoleFragCollectViewModule),
            screen(ADUtils::SCENE_LEVEL_INFORMATION_FLOW, ViewsName::LevelInformationFlowViewModule),
            screen(24, ViewsName::TicketsUseUpViewModule),
            screen(ADUtils::SCENE_RECEIVE_LEVEL_FRAG, ViewsName::ReceiveUnlockLevelFragViewModule),
            screen(ADUtils::SCENE_LOGO_VIEW, ViewsName::LoginViewModule),
            screen(ADUtils::SCENE_DAILY_REWARD_ADS, ViewsName::DailyRewardViewModule, false),
            SceneRow{ADUtils::SCENE_IP_LEVEL_IMAGE, Pays::Receiver, std::string(DataNames::UnlockDataModule),
                     true, false},
            screen(ADUtils::SENCE_SMALL_LEVEL, ViewsName::SmallResurrectionViewModule),
            screen(ADUtils::SENCE_ADD_COLOURSBALL, ViewsName::AddColoursBallViewModule),
            screen(ADUtils::SENCE_ADD_COLOURSBALL_TIME, ViewsName::AddBallTimeViewModule),
            screen(ADUtils::SENCE_ADD_COLOURSBALL_FOUR, ViewsName::ClimbingTowerFourViewModule),
            screen(ADUtils::SENCE_ADD_WEEK_COMPETITION, ViewsName::WeekCompetitionViewModule),
            screen(ADUtils::SENCE_WEEK_RESURRECTION, ViewsName::WeekResurrectionViewModule),
        };
        // Returns a reference into the table so that the assignments below change the stored rows
        // and not copies. The table must not grow after this point, as growth could move its rows.
        auto row = [&table](int scene) -> SceneRow& {
            for (auto& entry : table)
                if (entry.scene == scene) return entry;
            // Not reached, since every scene looked up below is listed above. An unlisted scene
            // would put its reporters on the first row, scene 1, so add the row before attaching
            // anything to it.
            return table.front();
        };
        // The reporters are plain function pointers, so these lambdas cannot capture anything;
        // what a row needs has to come in through Answer or static state.
        row(ADUtils::SCENE_START_WELFARE).successRows = [](const Answer&) { AdsRow(54, 2, 0); };
        // The failure row uses the scene number itself and passes the source on: "16|failure|7"
        // reports "scenes=16&action=3&source=7".
        row(ADUtils::SCENE_START_WELFARE).failureRows = [](const Answer& answer) {
            AdsRow(ADUtils::SCENE_START_WELFARE, 3, answer.source);
        };
        row(ADUtils::SCENE_DAILY_REWARD_ADS).successRows = [](const Answer&) {
            AdsRow(59, 2, 0);
            Report(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=23&action=1&source=0");
        };
        row(ADUtils::SENCE_SMALL_LEVEL).successRows = SmallLevelRows;
        row(ADUtils::SENCE_ADD_COLOURSBALL).successRows = [](const Answer&) { AdsRow(64, 2, 0); };
        row(ADUtils::SENCE_ADD_COLOURSBALL_TIME).successRows = [](const Answer&) { AdsRow(65, 2, 0); };
        return table;
    }();
    return rows;
}

// Null for a scene without a row, which callers must allow for, because a video can be requested
// for any number.
const SceneRow* RowOf(int scene) {
    for (const auto& row : SceneRows())
        if (row.scene == scene) return &row;
    return nullptr;
}

void Raise(LocalMessageType type) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type));
}

void Raise(LocalMessageType type, int payload) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type, payload));
}

// A reward that nothing above this library pays yet.
void Lost(std::string_view what, int scene) {
    engine::Log::Error("ADUtils: nothing pays " + std::string(what) + " of the video of scene " +
                       std::to_string(scene) + "; the reward is lost");
}

// An empty std::function would throw when called, so it is tested first. A missing handler costs
// the player the reward but does not stop the dispatch: the events that follow are still raised.
template <class Handler, class... Args>
void Pay(const Handler& handler, std::string_view what, int scene, Args... args) {
    if (handler)
        handler(args...);
    else
        Lost(what, scene);
}

// Finds the object registered under the row's name and asks it for the IAdsReceiver interface. A
// null module and one that does not implement the interface both give null, with the same error
// line. Callers use the pointer at once and do not keep it.
IAdsReceiver* ReceiverOf(const SceneRow& row) {
    IAdsReceiver* receiver = nullptr;
    if (row.dataModule) {
        auto module = Singleton<DataModuleManager>::GetSingleton().GetByKey(row.receiver);
        receiver = dynamic_cast<IAdsReceiver*>(module.get());
    } else {
        auto view = Singleton<ViewModuleManager>::GetSingleton().GetByKey(row.receiver);
        receiver = dynamic_cast<IAdsReceiver*>(view.get());
    }
    if (!receiver)
        engine::Log::Error("ADUtils: no advert receiver is registered as \"" + row.receiver +
                           "\" for scene " + std::to_string(row.scene));
    return receiver;
}

// Runs only for a success, which is why the handlers taking rewardEarned are given a constant
// true; a failed video does not reach them.
void PaySuccess(const SceneRow& row, int scene) {
    switch (row.pays) {
        case Pays::Receiver:
            if (IAdsReceiver* receiver = ReceiverOf(row)) receiver->Ads_Call_Success(scene);
            break;
        case Pays::LivesForVideo:
            Pay(ADUtils::RewardForVideoHandler, "the lives", scene, true);
            break;
        case Pays::LevitateByVideo:
            Pay(ADUtils::answers.LevitateVideoCallbackHandler, "the levitate", scene, true);
            // Raised after the handler has run, and also when no handler is set and the reward was
            // logged as lost.
            Raise(LocalMessageType::CC_SELECT_ADLEVITATE);
            break;
        case Pays::Levitate:
            Pay(ADUtils::answers.AddLevitateHandler, "the levitate", scene, 1);
            break;
        case Pays::ShieldBySelection:
            // Scenes 39 and 40 both pay one shield; the selection event after it is what sets 39
            // apart.
            Pay(ADUtils::answers.AddShieldHandler, "the shield", scene, 1);
            Raise(LocalMessageType::CC_SELECT_ADSHIELD);
            break;
        case Pays::Shield:
            Pay(ADUtils::answers.AddShieldHandler, "the shield", scene, 1);
            break;
        case Pays::ReviveItem:
            // No handler is called for this kind or the next. The event, with the scene as its
            // payload, is the whole payment step, so the effect is up to its listeners.
            Raise(LocalMessageType::CC_FUHUO_AD_BLOCK, scene);
            break;
        case Pays::InSitu:
            Raise(LocalMessageType::CC_SITU_AD_BLOCK, scene);
            break;
    }
}

void ADUtilsDispatchLogAd(const std::string& line) {
    if (QvLog::LOG_AD) engine::Log::Error("ADUtils : " + line);
}

void Refuse(std::string_view message, const std::string& why) {
    // Quotes at most the first 80 characters, so a long message cannot flood the log; a shorter or
    // empty one is quoted whole.
    engine::Log::Warning("ADUtils: the advert answer \"" + std::string(message.substr(0, 80)) +
                         "\" is ignored: " + why);
}

// The status is a view into the message it was parsed from, so a Parsed must not outlive that
// message.
struct Parsed {
    int scene = 0;
    std::string_view status;
    int source = 0;
};

// "scene|status" or "scene|status|source", decimal scene and source.
std::optional<Parsed> Parse(std::string_view message) {
    // "32|failure|5" gives scene 32, status "failure" and source 5; "32|success" leaves the source
    // at 0. The status word is not judged here but by the caller.
    const size_t bar = message.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    auto scene = BridgeChecks::ParseDecimal(message.substr(0, bar));
    if (!scene) return std::nullopt;
    Parsed parsed{*scene, message.substr(bar + 1)};
    const size_t second = parsed.status.find('|');
    if (second != std::string_view::npos) {
        auto source = BridgeChecks::ParseDecimal(parsed.status.substr(second + 1));
        // A source that is present but not decimal rejects the whole answer rather than counting
        // as 0, so "32|failure|x" leaves the video pending.
        if (!source) return std::nullopt;
        parsed.source = *source;
        parsed.status = parsed.status.substr(0, second);
    }
    return parsed;
}
}  // namespace

// Checks run from form to meaning: the message must parse, then "shown" is matched against the
// pending image, then the status must be known, and last the scene must be that of the pending
// video. A refusal at any step logs a warning and leaves both pending requests untouched.
void ADUtils::OnADCallbackMessage(std::string_view message) {
    auto parsed = Parse(message);
    if (!parsed) return Refuse(message, "it is not \"scene|status\"");
    const int scene = parsed->scene;
    const std::string_view status = parsed->status;

    // Handled apart from the video states because it has its own slot. An image and a video can be
    // pending together, and a report for one does not disturb the other.
    if (status == "shown") {
        if (!s_pendingImage || *s_pendingImage != scene)
            return Refuse(message, "no image advert of that scene was asked for");
        // Image reports reach no screen: nothing is pending for a reward.
        s_pendingImage.reset();
        ADUtilsDispatchLogAd("image of scene " + std::to_string(scene) + " shown");
        Raise(LocalMessageType::CC_START_PROP_TIME);
        return;
    }
    if (status != "started" && status != "success" && status != "failure")
        return Refuse(message, "the status is unknown");
    if (!s_pendingVideo || s_pendingVideo->scene != scene)
        return Refuse(message, s_pendingVideo ? "the video asked for is of scene " +
                                                    std::to_string(s_pendingVideo->scene)
                                              : std::string("no video is asked for"));
    // The request stays pending, since the success or failure that ends it is still to come and
    // must find its scene.
    if (status == "started") {
        ADUtilsDispatchLogAd("video of scene " + std::to_string(scene) + " started");
        return;
    }
    // Taken off before anything is paid: an answer that arrives again, or a
    // handler that answers inside, finds nothing pending.
    const PendingVideo video = *s_pendingVideo;
    // The copy above has to come first, as the reset destroys the stored request. m_RewardType is
    // left alone here so that handlers can still read the scene; DispatchVideo clears it at the
    // end.
    s_pendingVideo.reset();
    DispatchVideo(video, status == "success", parsed->source);
}

// Reports, pays, then raises the events. A success of scene 37 has no rows: it calls
// LevitateVideoCallbackHandler(true) and raises CC_SELECT_ADLEVITATE, then CC_AD_VIDEO_SUCCESS
// with 37, then CC_START_PROP_TIME.
void ADUtils::DispatchVideo(const PendingVideo& video, bool success, int source) {
    const int scene = video.scene;
    const Answer answer{scene, video.analyticsScene, source};
    const SceneRow* row = RowOf(scene);
    ADUtilsDispatchLogAd("video of scene " + std::to_string(scene) + (success ? " paid" : " failed"));
    if (success) {
        // The rows go out before the payment because SmallLevelRows reads the current world from
        // GameManager, which a receiver might change.
        if (row && row->successRows) row->successRows(answer);
        if (row) PaySuccess(*row, scene);
        Raise(LocalMessageType::CC_AD_VIDEO_SUCCESS, scene);
    } else {
        if (row && row->failureRows) row->failureRows(answer);
        // Failures are told only to receivers that have a handler for them. If the video of scene
        // 1 fails, nothing is called and just the events below go out; the same holds for scenes
        // 3, 29 and 31, whose rows set failure to false.
        if (row && row->pays == Pays::Receiver && row->failure)
            if (IAdsReceiver* receiver = ReceiverOf(*row)) receiver->Ads_Call_Failure(scene);
        Raise(LocalMessageType::CC_AD_VIDEO_FAIL, scene);
    }
    Raise(LocalMessageType::CC_START_PROP_TIME);
    // Nothing is pending once the outcome is out, unless a handler asked for
    // the next video.
    if (!s_pendingVideo) m_RewardType = -1;
}

}  // namespace game
