/*
 * Decides how a revive is paid for in a world by testing the cases in a fixed order and returning
 * the first that holds. The tests draw on stored times, the remote switch, purchases, the world's
 * checkpoints and its count-down. The time check runs before them because it can withdraw the
 * grant that a later test reads. Apart from that, the two clearing events are turned into calls
 * that clear one count-down or all of them.
 */
#include "outcome/PropReviveHeart.h"

#include <optional>
#include <string>

#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/ArchivingManager.h"
#include "outcome/PropElementMgr.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "screen_registry/DataModuleManager.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/NativeUtils.h"
#include "state/GameManagerShared.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
using LockState = shared::UnlockDataModule::eLockState;

// The remote switch that hides the timed revive; a value that is not a
// whole number reads 0.
bool HiddenByRemote() {
    const std::string value = CloudUtils::GameCloudValue("key_fuhuoactivity_show", "0");
    return engine::text::ParseInt(value).value_or(0) != 0;
}

// Reads as not bought off while the player data module cannot be found.
bool BoughtOff(int worldNumber) {
    const auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        DataNames::PlayerDataModule);
    return player && player->GetIsBuyOffGamesByWorld(worldNumber);
}

std::optional<DateTime> StoredTime(EncodeConfig::Key key) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "");
    // Empty text counts as no time recorded and does not reach the parser.
    if (text.empty()) return std::nullopt;
    return DateTimeTool::StringToDateTime(text, DateTimeTool::DefaultPattern);
}
}  // namespace

PropReviveHeart& PropReviveHeart::PropFuHuo() {
    return Singleton<PropReviveHeart>::GetSingleton();
}

void PropReviveHeart::RegisterMessage() {
    // Lets this be called again without subscribing the same observer twice.
    if (m_subscribed) return;
    m_subscribed = true;
    auto& events = Singleton<EventSystem>::GetSingleton();
    events.SubscribeEvent(LocalMessageType::CC_CLEAR_PROP_TIME, this);
    events.SubscribeEvent(LocalMessageType::CC_CLEAR_PROP_ALlTIME, this);
}

void PropReviveHeart::HandleEvent(const EventObject& event) {
    if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_CLEAR_PROP_ALlTIME)) {
        ClearAllPropCountDown();
    } else if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_CLEAR_PROP_TIME)) {
        // The world comes only from the int payload, so without one no count-down is cleared.
        if (const int* world = event.GetPayload<int>())
            ClearPropCountDown(*world);
        else
            Debuger::LogError("PropReviveHeart: event 113 without a world number");
    }
}

bool PropReviveHeart::CanShow(int worldNumber, int) const {
    const auto* archivings = ArchivingManager::GetArchivingDatasByLevelNumber(worldNumber);
    return archivings && !archivings->empty() && shared::GameManager::WorldSmallNum == -1 &&
           NativeUtils::IsSupportVideoScene(kVideoScene);
}

PropDataModel PropReviveHeart::GetPropDataModel(int worldNumber, int smallWorldNumber) {
    CheckTwoHorState();
    if (HiddenByRemote() || !CanShow(worldNumber, smallWorldNumber)) return {PropUseState::None, {}};
    // A tie-in level must also be unlocked, while a bought-off world counts whatever its lock
    // state. Tested before the global grant, so a world bought off during the two hours reads
    // Infinite, not Global.
    if ((shared::UnlockDataModule::IsIPLevel(worldNumber) &&
         shared::UnlockDataModule::GetLockState(worldNumber) == LockState::UNLOCK) ||
        BoughtOff(worldNumber))
        return {PropUseState::Infinite, {}};
    if (PropUtil::Unlimited_Revive() >= 1 ||
        (PlayerProfiler::answers.IsInExperienceSource && PlayerProfiler::answers.IsInExperienceSource()))
        return {PropUseState::Global, {}};
    // A count-down wins over hearts: when there is one, the heart count is not even read.
    if (auto propTime = GetPropItem(worldNumber, smallWorldNumber))
        return {PropUseState::Time, std::move(propTime)};
    // Number says how the revive is paid, not that it can be: a count of 0 gives it too.
    return {PropUseState::Number, PropElementMgr::GetPropCount(PropUtil::ID_FUHUO)};
}

void PropReviveHeart::CheckTwoHorState() {
    if (PropUtil::Unlimited_Revive() < 1) return;
    const auto start = StoredTime(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME);
    // Without a start time there is no window to test, so control falls through and the grant
    // ends.
    if (start) {
        const auto last = StoredTime(EncodeConfig::Key::KEY_LAST_RECORD_TIME);
        const DateTime now = DateTimeTool::NowTime();
        // A start at 10:00 gives an end at 12:00. At 11:00 the grant stays if the last recorded
        // time is 10:50, but ends if it is 11:30, since the clock has then gone back.
        const DateTime end = *start + TimeSpan::FromHours(kUnlimitedReviveHours);
        // A last time that does not read leaves only the window to test.
        if (DateTimeTool::IsInTimeInterval(now, *start, end) && (!last || !(now < *last))) return;
    }
    PropUtil::SetUnlimited_Revive(0);
}

}  // namespace game
