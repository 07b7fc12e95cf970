#include "GalleryOpen.h"

#include <exception>
#include <functional>
#include <map>
#include <string_view>

#include "config/LocalModelManager.h"
#include "dialogs/TopViewModule.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "downloads/DownLoadViewModule.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/EventSystem.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "outcome/CollectDataManager.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/catalogue/RecommendLevelDataModule.h"
#include "screens/hud/ResultCountDownViewModule.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/modes/WeekCompetitionDataModule.h"
#include "screens/rewards/PresentGiftDataModule.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/store/DiamondCrownUtil.h"
#include "services/online/LeaderboardDataManager.h"
#include "services/online/OnlineRequestCodes.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/GameManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/LevelIDData.h"
#include "state/LoginViewModuleShared.h"
#include "state/MoveInfo.h"
#include "state/PropUtil.h"
#include "state/SideModeScreens.h"

namespace app {

namespace {

using game::Singleton;
using game::TextById;

game::ViewModuleManager& GalleryViews() {
    return Singleton<game::ViewModuleManager>::GetSingleton();
}

template <class T>
T* GalleryData(const char* name) {
    return Singleton<game::DataModuleManager>::GetSingleton().GetDataModule<T>(name);
}

// The texts of the game's own requests, by their language rows.
constexpr int kOptOutMessage = 328, kConfirm = 79, kOk = 30;  // the settings' data opt-out
constexpr int kOfflineMessage = 46, kGotIt = 58;              // a purchase without network
constexpr int kInvalidCode = 120;                             // the redeem screen's empty code
constexpr float kToastSeconds = 3;
// Fragments that reach the second tier of the role sale.
constexpr int kSaleFragments = 100;
// The runs the result screens show.
constexpr int kBestBefore = 72;
constexpr int kLostPercent = 38, kLostGems = 12, kLostBestBefore = 20;
constexpr int kTowerWorld = 32, kSmallLevel = 2;
constexpr float kDownloadedPercent = 42;
constexpr int kWeekPercent = 64, kWeekGems = 5, kWeekScore = 1840;
// The tie-in world, whose trial row prices its purchase.
constexpr int kTieInWorld = 48;
// A world a new player finds locked (its unlock asks for keys), and a speed world.
constexpr int kLockedWorld = 3, kSpeedWorld = 54;
// The ranking period: it ends in three days, its reward is claimed for a week
// after; the player's final rank in it.
constexpr int64_t kDayMilliseconds = 24LL * 3600 * 1000;
constexpr int kFinalRank = 37;
// The world whose card has a board of its own; the fragments of the
// collection activity's first gift.
constexpr int kBoardWorld = 1, kGiftFragments = 60;
// The player as the online service knows them.
constexpr const char* kPlayerId = "gallery-player";
constexpr const char* kPlayerName = "滚球达人";
// The fragments a run brings (of the collection activity, the roles or a
// trial level's walls).
constexpr int kRunFragments = 3;
// The player's own run of the board's world.
constexpr int kPlayerPercent = 38, kPlayerGems = 12, kPlayerCrowns = 1;

// The first world of the trial table (1 when the table is empty).
int GalleryTrialWorld() {
    const auto& rows = Singleton<game::LocalModelManager>::GetSingleton()
                           .GetLevels_LevelExperienceModelInstance()
                           .GetAllElements();
    return rows.empty() ? 1 : rows.front().level;
}

game::EventSystem& GalleryEvents() {
    return Singleton<game::EventSystem>::GetSingleton();
}

// The ranking period as the board's reply stores it, in milliseconds.
void StoreRewardPeriod() {
    using game::EncodeConfig;
    const int64_t now = game::DateTimeTool::GetGreenSpaneTotalMilliseconds(game::DateTimeTool::NowTime());
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENTTIME, std::to_string(now));
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENDTIME,
                                   std::to_string(now + 3 * kDayMilliseconds));
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DEADLINE,
                                   std::to_string(now + 10 * kDayMilliseconds));
}

// A board as the online service answers the request (a level's board, or
// the global one): the period, the first rows and the player's own.
std::string CannedBoardReply(int request) {
    const int64_t now = game::DateTimeTool::GetGreenSpaneTotalMilliseconds(game::DateTimeTool::NowTime());
    nlohmann::json rows = nlohmann::json::array();
    const char* names[] = {"晨风", "星河", "小鹿", "青柠", "阿远", "木子"};
    const char* countries[] = {"CN", "JP", "KR", "CN", "SG", "CN"};
    for (int i = 0; i < 6; ++i)
        rows.push_back({{"user_id", "gallery-" + std::to_string(i + 1)},
                        {"pic", countries[i]},
                        {"name", names[i]},
                        {"global_num", i + 1},
                        {"score", 100 - i * 7},
                        {"diamonds", 30 - i * 3},
                        {"crown", 3 - i / 2},
                        {"multikill", 6 - i}});
    // The player's own row, further down.
    rows.push_back({{"user_id", kPlayerId},
                    {"pic", "CN"},
                    {"name", kPlayerName},
                    {"global_num", kFinalRank},
                    {"score", kPlayerPercent},
                    {"diamonds", kPlayerGems},
                    {"crown", kPlayerCrowns},
                    {"multikill", 1}});
    return nlohmann::json{{"res_code", "0"},
                          {"protocol_ver", std::to_string(request)},
                          {"data",
                           {{"rankcode", "0"},
                            {"currentTime", std::to_string(now)},
                            {"endTime", std::to_string(now + 3 * kDayMilliseconds)},
                            {"deadline", std::to_string(now + 10 * kDayMilliseconds)},
                            {"rankList", rows}}}}
        .dump();
}

// A player the service knows, who named themselves and chose their country
// at the first visit.
void StoreBoardPlayer() {
    using game::EncodeConfig;
    EncodeConfig::setConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_USER_NET_ID), kPlayerId);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_NAME, kPlayerName);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE, "CN");
}

// A result screen after a run of world 1, stored as the run's end stores
// it, past the best before the run.
void OpenResultOfWorld1(const char* screen, int bestBefore, int percent, int gems, int crowns) {
    const int world = 1;
    game::shared::GameManager::SetWorldNum(world);
    if (auto* result = GalleryData<game::ResultDataModule>("ResultDataModule"))
        result->LastMaxScore(bestBefore);
    game::ProgressManager::SetProgressFor(world - 1, percent, gems, crowns, true);
    GalleryViews().OpenView(screen);
}

// The screens the game shows only in a run or at its end, where the menu
// has closed (entering a world closes it).
bool ShownInARun(std::string_view screen) {
    static constexpr std::string_view kRunScreens[] = {
        "MainViewModule",
        "TutorialViewModule",
        "PromptViewModule",
        "ClimbTowerViewModule",
        "ArchivingPopViewModule",
        "ArchivePointResurrectionViewModule",
        "InSituResurrectionViewModule",
        "ResurrectionSituViewModule",
        "SmallResurrectionViewModule",
        "WeekResurrectionViewModule",
        "ReviveActiviyViewModule",
        "ResultNormalViewModule",
        "ResultDoubleRewardViewModule",
        "ResultCountDownViewModule",
        "ResultLevelViewModule",
        "ResultSmallLevelViewModule",
        "ResultWeekCompetitionViewModule",
        "ResultWelfareViewModule",
        "FirstCollectFragUI",
        "TicketsUseUpViewModule",
        "IPResultViewModule",
        "ShareViewModule",
    };
    for (const auto name : kRunScreens)
        if (name == screen) return true;
    return false;
}

// The run's screens shown before its first touch, over its pre-run controls.
bool ShownBeforeTheFirstTouch(std::string_view screen) {
    return screen == "MainViewModule" || screen == "TutorialViewModule" || screen == "PromptViewModule" ||
           screen == "ClimbTowerViewModule";
}

// The screens the game fills as it opens them, each with what the game
// would hand it there.
const std::map<std::string_view, std::function<void()>>& GalleryOpeners() {
    static const std::map<std::string_view, std::function<void()>> openers = {
        {"DialogViewModule",
         [] {
             game::ViewTools::ShowYesOrNoDialog(TextById(kOptOutMessage), TextById(kConfirm), TextById(kOk),
                                                nullptr, nullptr, true, true);
         }},
        {"DialogYesViewModule",
         [] { game::ViewTools::ShowYesDialog(TextById(kOfflineMessage), TextById(kGotIt), nullptr, false); }},
        {"ToastViewModule", [] { game::ViewTools::ShowToast(TextById(kInvalidCode), kToastSeconds); }},
        {"TopViewModule",
         [] {
             // Entering a world: the overlay counts its loading up.
             GalleryViews().OpenView("TopViewModule");
             if (auto* top = GalleryViews().GetViewModule<game::TopViewModule>("TopViewModule"))
                 top->setTopViewModuleStatue(true, game::shared::GameManager::WorldNum(), nullptr);
         }},
        {"ClimbTowerViewModule",
         [] {
             // The back key over the play package at a run's start.
             GalleryEvents().DispatchEvent(
                 game::EventObject(game::LocalMessageType::CC_OPEN_RETAIN_VIEW,
                                   game::shared::ClimbTowerRetainViewModule::eOpenType::PlayPackage));
         }},
        {"UnlockViewModule",
         [] {
             // A new player taps a locked world's card.
             GalleryEvents().DispatchEvent(game::EventObject(game::LocalMessageType::CC_OPEN_UNLOCK_VIEW,
                                                             game::LevelIDData(kLockedWorld, -1)));
         }},
        {"SpeedModeTipsViewModule",
         [] {
             // A speed world's run about to start: its goal.
             game::shared::GameManager::SetWorldNum(kSpeedWorld);
             game::shared::SpeedModeTipsViewModule::IsOver(false);
             GalleryViews().OpenView("SpeedModeTipsViewModule");
         }},
        {"DownLoadViewModule",
         [] {
             // A world not downloaded yet, its download under way as the
             // world selection starts it on opening: its progress so far.
             GalleryViews().OpenView("DownLoadViewModule");
             game::shared::DownLoadViewModule::SetWindowActive(
                 game::shared::DownLoadViewModule::WindowState::PAUSESLOAD);
             if (auto* download =
                     GalleryViews().GetViewModule<game::DownLoadViewModule>("DownLoadViewModule"))
                 download->SetPausesLoadProgress(kDownloadedPercent);
         }},
        {"SingleLeaderboardViewModule",
         [] {
             // The card of the world with a board of its own asks for it,
             // and the online service answers.
             GalleryEvents().DispatchEvent(game::EventObject(
                 game::LocalMessageType::CC_REFRESH_LOGINKEY,
                 game::MoveInfo(game::shared::LoginViewModule::getIndexByLevelNumber(kBoardWorld), false,
                                0.3f)));
             StoreBoardPlayer();
             // The player's own run of the world, as the board's row has it.
             game::ProgressManager::SetProgressFor(kBoardWorld - 1, kPlayerPercent, kPlayerGems,
                                                   kPlayerCrowns, true);
             GalleryViews().OpenView("SingleLeaderboardViewModule");
             if (GalleryViews().IsOpened("SingleLeaderboardViewModule")) {
                 game::LeaderboardDataManager::getInstance().ParseNewLevelData(
                     CannedBoardReply(game::OnlineRequestCodes::NEW_LEVEL_SCORE), kBoardWorld);
                 // The game has no online service: the board's request failed
                 // as it was sent and raised its fail dialog; the answer above
                 // stands for the service's, which raises none.
                 GalleryViews().CloseView("DialogYesViewModule");
             }
         }},
        {"LeaderboardViewModule",
         [] {
             // The global board as the service answers it, a board seen before.
             StoreBoardPlayer();
             const std::string reply = CannedBoardReply(game::OnlineRequestCodes::GLOBAL_BOARD);
             game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_LEADERBOARD_DATA, reply);
             GalleryViews().OpenView("LeaderboardViewModule");
             if (GalleryViews().IsOpened("LeaderboardViewModule"))
                 game::LeaderboardDataManager::getInstance().ParseJson(reply);
         }},
        {"RewardViewModule",
         [] {
             StoreRewardPeriod();
             GalleryViews().OpenView("RewardViewModule");
         }},
        {"ReceiveRewardViewModule",
         [] {
             // The period over: the player's final rank and its reward.
             StoreRewardPeriod();
             game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END,
                                                  std::to_string(kFinalRank));
             GalleryViews().OpenView("ReceiveRewardViewModule");
         }},
        {"ShareViewModule",
         [] {
             // The world just finished, with every crown. The screen stands
             // for the frame its picture is taken of, then closes: it is
             // kept as that picture shows it.
             const int world = game::shared::GameManager::WorldNum();
             game::ProgressManager::SetProgressFor(
                 world - 1, 100, game::DiamondCrownUtil::GetDiamondsByWorld(world), 3, true);
             GalleryViews().OpenView("ShareViewModule");
             game::CoroutineManager::DestroyCoroutine({game::CoroutineManagerType::WAIT_FOR_SCREEN_CAPTURE,
                                                       game::CoroutineManagerType::WAIT_FOR_SHARE_CLOSE});
         }},
        {"ResultLevelViewModule",
         [] {
             // World 1 finished: the result slides out and the next world's
             // picture comes in.
             game::shared::GameManager::SetWorldNum(1);
             GalleryViews().OpenView("ResultLevelViewModule");
             GalleryEvents().DispatchEvent(game::EventObject(game::LocalMessageType::CC_ON_RESULT_REWARD));
         }},
        {"SpringSaleViewModule",
         [] {
             // The sale opens when a run brings the fragments to a tier.
             game::RoleFragCollectDataModule::SetFragNum(kSaleFragments);
             if (auto* data = GalleryData<game::RoleFragCollectDataModule>("RoleFragCollectDataModule"))
                 data->OpenSpringSaleUI();
         }},
        {"FirstCollectFragUI",
         [] {
             // The run's first fragments of the collection activity, counted
             // as the run ends.
             GalleryEvents().DispatchEvent(
                 game::EventObject(game::LocalMessageType::CC_COLLECT_DATA, kRunFragments));
             GalleryViews().OpenView("FirstCollectFragUI");
         }},
        {"FragPopUpViewModule",
         [] {
             // The role fragments a run brought.
             GalleryEvents().DispatchEvent(
                 game::EventObject(game::LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, kRunFragments));
             GalleryViews().OpenView("FragPopUpViewModule");
         }},
        {"ReceiveUnlockLevelFragViewModule",
         [] {
             // The level fragments of the walls a run passed.
             for (int wall = 0; wall < kRunFragments; ++wall)
                 GalleryEvents().DispatchEvent(
                     game::EventObject(game::LocalMessageType::CC_PASS_LEVEL_FRAG_WALL));
             GalleryViews().OpenView("ReceiveUnlockLevelFragViewModule");
         }},
        {"AddBallTimeViewModule",
         [] {
             // The tower's last colour ball lost now: the refill waits an hour.
             game::PlayerDataModule().SetTowerLevelBall(0);
             game::EncodeConfig::SetConfigUnecode(
                 game::EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
                 std::to_string(
                     game::DateTimeTool::GetGreenSpaneTotalMilliseconds(game::DateTimeTool::NowTime())));
             GalleryViews().OpenView("AddBallTimeViewModule");
         }},
        {"RecommendLevelViewModule",
         [] {
             // Today's level chosen as the menu's start-up pop-ups choose it.
             game::RecommendLevelDataModule::CanRecommendLevel();
             GalleryViews().OpenView("RecommendLevelViewModule");
         }},
        {"LevelInformationFlowViewModule",
         [] {
             // The first trial world's card asks for its information.
             game::shared::LevelInformationDataModule::currentLevel = GalleryTrialWorld();
             GalleryViews().OpenView("LevelInformationFlowViewModule");
         }},
        {"ResultDoubleRewardViewModule",
         [] {
             // World 1 finished for the first time, every gem and three
             // crowns, past a best of 72 %, by a player holding the three
             // keys two earlier worlds' first passes gave.
             if (game::PropUtil::Get_YaoShi() == 0) game::PropUtil::addProp(game::PropUtil::ID_KEY, 3);
             OpenResultOfWorld1("ResultDoubleRewardViewModule", kBestBefore, 100,
                                game::DiamondCrownUtil::GetDiamondsByWorld(1), 3);
         }},
        {"ResultNormalViewModule",
         [] {
             // World 1 lost at 38 % with 12 gems and a crown, past a best of
             // 20 %: a new record.
             OpenResultOfWorld1("ResultNormalViewModule", kLostBestBefore, kLostPercent, kLostGems, 1);
         }},
        {"ResultSmallLevelViewModule",
         [] {
             // Small level 2 of tower world 32 passed with every gem.
             game::shared::GameManager::SetWorldNum(kTowerWorld);
             // The records count small levels from 0, as the run's end
             // stores them.
             game::shared::GameManager::WorldSmallNum = kSmallLevel;
             game::ProgressManager::SetSamllProgressFor(kTowerWorld, kSmallLevel - 1, 100, true);
             game::ProgressManager::SetSamllProgressFor(
                 kTowerWorld, kSmallLevel - 1,
                 game::DiamondCrownUtil::GetSmallDiamondsByWorld(kTowerWorld, kSmallLevel), 3);
             GalleryViews().OpenView("ResultSmallLevelViewModule");
         }},
        {"ResultWeekCompetitionViewModule",
         [] {
             // The week's level run to 64 % with two crowns.
             auto* week = GalleryData<game::WeekCompetitionDataModule>("WeekCompetitionDataModule");
             const int level =
                 week ? week->GetWeekCometitionLevel(game::WeekCompetitionDataModule::Now()) : 0;
             if (level > 0) game::shared::GameManager::SetWorldNum(level);
             game::shared::GameManager::m_GameMode = game::GameMode::Smashed;
             const int index = game::shared::GameManager::WorldIndex();
             game::ProgressManager::SetWeekProgressFor(index, kWeekPercent, true);
             game::ProgressManager::SetWeekProgressFor(index, kWeekGems, 2, kWeekScore);
             GalleryViews().OpenView("ResultWeekCompetitionViewModule");
         }},
        {"ResultCountDownViewModule",
         [] {
             // Out of lives at the end of a run: the clock counts to the next life.
             GalleryViews().OpenView("ResultCountDownViewModule");
             if (auto* screen = GalleryViews().GetViewModule<game::ResultCountDownViewModule>(
                     "ResultCountDownViewModule"))
                 if (auto clock = screen->GetClockUtils())
                     clock->Initialize(game::shared::GameManager::SecondsPerRecharge, nullptr);
         }},
        {"IPResultViewModule",
         [] {
             // A trial run of the tie-in world ended: its purchase is offered.
             game::shared::LevelInformationDataModule::currentLevel = kTieInWorld;
             GalleryViews().OpenView("IPResultViewModule");
         }},
        {"PresentGiftViewModule",
         [] {
             // The collection activity running: its week counts down, and
             // the runs so far brought the fragments of the first gift.
             game::PresentGiftDataModule::Active();
             auto& collected = game::CollectDataManager::GetInstance();
             const int level = game::PresentGiftDataModule::kLevel;
             collected.AddCollectPropNumber(level, kGiftFragments - collected.CollectPropNumber(level));
             GalleryViews().OpenView("PresentGiftViewModule");
         }},
    };
    return openers;
}

}  // namespace

bool OpenAsTheGameDoes(const std::string& screen, std::string* why) {
    try {
        if (ShownInARun(screen)) {
            GalleryViews().CloseView("LoginViewModule");
            // The first touch of a run puts its pre-run controls away: the
            // continue offers and the result screens never stand over them.
            if (!ShownBeforeTheFirstTouch(screen)) GalleryViews().CloseView("MainViewModule");
        }
        const auto& openers = GalleryOpeners();
        if (const auto found = openers.find(screen); found != openers.end())
            found->second();
        else
            GalleryViews().OpenView(screen);
    } catch (const std::exception& error) {
        if (why) *why = error.what();
        return false;
    }
    return true;
}

}  // namespace app
