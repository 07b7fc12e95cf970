#include "screens/rewards/StartWelfareDataModule.h"

#include "engine/io/PlayerPrefs.h"
#include "framework/DateTimeTool.h"
#include "numeric/ParseUtils.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "screens/rewards/RewardsPlayer.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;

void ReadCap(const std::string& remote, int& field) {
    int value = 0;
    if (ParseUtils::CanParseToInt(remote, value)) field = value;
}
std::string Name(Key key) {
    return EncodeConfig::KeyName(key);
}

// A per-day cap: the count under countKey belongs to the day under dateKey;
// on another day the count starts again at 0 and the cap allows.
bool UnderDayCap(Key dateKey, Key countKey, int maxPerDay, int inLaunch, int maxPerLaunch) {
    const std::string today = StartWelfareDataModule::Today();
    if (EncodeConfig::GetConfigUnecode(dateKey, "") == today)
        return engine::PlayerPrefs::GetInt(Name(countKey), 0) < maxPerDay && inLaunch < maxPerLaunch;
    engine::PlayerPrefs::SetInt(Name(countKey), 0);
    EncodeConfig::SetConfigUnecode(dateKey, today);
    return true;
}
void AddOne(Key countKey) {
    engine::PlayerPrefs::SetInt(Name(countKey), engine::PlayerPrefs::GetInt(Name(countKey), 0) + 1);
}
}  // namespace

StartWelfareDataModule::StartWelfareDataModule() {
    ReadCap(CloudUtils::Get_Cloud_Start_Welfare_Page_Num_Day(), mShowPageNumMaxPerDay);
    ReadCap(CloudUtils::Get_Cloud_Start_Welfare_Page_Num_Launch(), mShowPageNumMaxPerLaunch);
    ReadCap(CloudUtils::Get_Cloud_Start_Welfare_Dun_Num_Day(), mShowDunAdNumMaxPerDay);
    ReadCap(CloudUtils::Get_Cloud_Start_Welfare_Dun_Num_Launch(), mShowDunAdNumMaxPerLaunch);
}

std::string StartWelfareDataModule::GetName() {
    return std::string(DataNames::StartWelfareDataModule);
}

std::string StartWelfareDataModule::Today() {
    return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
}

void StartWelfareDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_SHOW_NORMAL_DUN_AD, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_GAME_START_INIT, this);
}

void StartWelfareDataModule::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_GAME_START_INIT: {
            const std::string today = Today();
            const std::string date = EncodeConfig::getConfig(Name(Key::KEY_LATEST_ACTIVE_DATE), "");
            std::string flag = EncodeConfig::getConfig(Name(Key::KEY_SHOW_DUN_AD), "0");
            if (date.empty() || date != today) {
                EncodeConfig::setConfig(Name(Key::KEY_SHOW_DUN_AD), "0");
                EncodeConfig::setConfig(Name(Key::KEY_LATEST_ACTIVE_DATE), today);
                if (date.empty()) flag = "0";
            }
            // The flag of the last day the app ran keeps the offer away for
            // this whole launch, though the stored flag starts today at "0".
            mIsShowedAdInLatest = flag == "1";
            if (RewardsPlayer::IsNewUser()) mShowNum = kNewUserShowNum;
            break;
        }
        case LocalMessageType::CC_ON_GAMEPLAY_START:
            ++mEnterLevelNum;
            break;
        case LocalMessageType::CC_SHOW_NORMAL_DUN_AD:
            EncodeConfig::setConfig(Name(Key::KEY_SHOW_DUN_AD), "1");
            break;
        default:
            break;
    }
}

bool StartWelfareDataModule::CanShowView() {
    if (!GameManager::HasInternet()) return false;
    if (!ADUtils::adCanShow(ADUtils::SCENE_START_WELFARE, ADUtils::TYPE_AD_VIDEO)) return false;
    return CanAddShowNum();
}

bool StartWelfareDataModule::CanAddShowNum() {
    if (IsShowedNormalDunAd()) return false;
    // Reached, not only met: a run start that no pre-run step looked at (a
    // resume from a checkpoint, a start that opened the role page) moves the
    // count past the offer's start, and an equality would then never hold
    // again in this launch. The +10 of each showing keeps it to one offer per
    // ten starts.
    if (mEnterLevelNum < mShowNum) return false;
    if (!CanShowWelfarePage()) return false;
    return CanShowDunAd();
}

bool StartWelfareDataModule::IsShowedNormalDunAd() {
    return mIsShowedAdInLatest || EncodeConfig::getConfig(Name(Key::KEY_SHOW_DUN_AD), "0") == "1";
}

bool StartWelfareDataModule::CanShowWelfarePage() {
    return UnderDayCap(Key::KEY_START_WELFARE_PAGE_DATE, Key::KEY_START_WELFARE_PAGE_COUNT,
                       mShowPageNumMaxPerDay, mShowPageInOneLaunch, mShowPageNumMaxPerLaunch);
}

bool StartWelfareDataModule::CanShowDunAd() {
    return UnderDayCap(Key::KEY_START_WELFARE_DUN_DATE, Key::KEY_START_WELFARE_DUN_COUNT,
                       mShowDunAdNumMaxPerDay, mShowDunAdInOneLaunch, mShowDunAdNumMaxPerLaunch);
}

void StartWelfareDataModule::AddLocalShowDunNum() {
    AddOne(Key::KEY_START_WELFARE_DUN_COUNT);
}

void StartWelfareDataModule::AddLocalShowPageNum() {
    AddOne(Key::KEY_START_WELFARE_PAGE_COUNT);
}

}  // namespace game
