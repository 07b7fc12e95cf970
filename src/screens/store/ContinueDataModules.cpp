/*
 * Decides which continue offers a finished run may show, and keeps the counts those decisions rest
 * on. The checkpoint offer reads daily records through ContinueOffer, the in-place offer counts
 * continues until a level is entered, and the repeated-death offer counts deaths at one spot. For
 * the last, SetData counts a death, ShowView opens the offer or passes control on, and ReData can
 * take the count back. The counts are static, so they are shared by all callers and last as long
 * as the process.
 */
#include "screens/store/ContinueDataModules.h"

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/Helpers.h"
#include "outcome/PropReviveHeart.h"
#include "persistence/DataNames.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueOffer.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "state/PropUtil.h"
#include "tiles/LevelFragManager.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;

// A remote integer, or the default when it does not read as one (logged).
int CloudInt(std::string_view key, int fallback) {
    // The default travels as text, so a key without a remote value parses back to the same number.
    // Only a value that is present but malformed reaches the log.
    const std::string text = CloudUtils::GameCloudValue(key, std::to_string(fallback));
    if (const auto parsed = engine::text::ParseInt(text)) return *parsed;
    Debuger::LogError("ContinueOffer: the remote " + std::string(key) + " \"" + text +
                      "\" is not an integer");
    return fallback;
}
}  // namespace

// ---- the checkpoint continue ----

bool ArchivePointResurrectionDataModule::CanShowVideo() {
    const auto record = ContinueOffer::ReadDaily(Key::KEY_ARCHIVING_SHOW_AD_TIME);
    // An expired record allows the video whatever its count. With a limit of 5, stored counts 0 to
    // 4 pass and 5 does not.
    const bool allowed =
        record.Expired() || record.count < CloudInt("key_archiving_dialog_count", kVideosPerDay);
    return allowed && Helpers::HasInternetConnection() &&
           ADUtils::adCanShow(kVideoScene, ADUtils::TYPE_AD_VIDEO);
}

bool ArchivePointResurrectionDataModule::CanShowBuy() {
    const auto record = ContinueOffer::ReadDaily(Key::KEY_ARCHIVING_SHOW_BUY_TIME);
    return record.Expired() || record.count < kBuyOffersPerDay;
}

bool ArchivePointResurrectionDataModule::CanShow() {
    return PropUtil::Get_Fuhuo() > 0 || CanShowVideo() || CanShowBuy();
}

std::string ArchivePointResurrectionDataModule::GetName() {
    return std::string(DataNames::ArchivePointResurrectionDataModule);
}

// ---- the in-place continue ----

int InSituResurrectionDataModule::CalculateRequiredNum() {
    // Past 30 continues the cost stays at its largest int.
    return m_inSituTimes >= 30 ? 1 << 30 : 1 << m_inSituTimes;
}

bool InSituResurrectionDataModule::CanUsePrivilege() {
    return !m_privilegeUsed && PropUtil::Revive_Privilege() > 0;
}

std::string InSituResurrectionDataModule::GetName() {
    return std::string(DataNames::InSituResurrectionDataModule);
}

void InSituResurrectionDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_ENTER_LEVEL, this);
}

void InSituResurrectionDataModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_ENTER_LEVEL)) return;
    // Both are reset together: the first in-place continue of the new run costs 1 again, and the
    // privilege may be used once more.
    m_inSituTimes = 0;
    m_privilegeUsed = false;
}

// ---- the repeated-death video continue ----

bool ResurrectionSituDataModule::CheckActivity() {
    // Only the exact text "1" turns the offer off; a missing value defaults to "0" and leaves it
    // on.
    if (CloudUtils::GameCloudValue("key_situ_open", "0") == "1") return false;
    if (GameManager::WorldSmallNum != -1) return false;
    const int world = GameManager::WorldNum();
    const int difficulty = LevelFragManager::DifficultyOf(world);
    if (difficulty < 1 || difficulty > 3) return false;
    const auto model = PropReviveHeart::PropFuHuo().GetPropDataModel(world, GameManager::WorldSmallNum);
    // Relies on the order of PropUseState: Time and every state numbered below it are turned away,
    // so reordering the enum would change who gets the offer.
    if (static_cast<int>(model.propUseState) <= static_cast<int>(PropUseState::Time)) return false;
    return ContinueOffer::HasCheckpoint();
}

void ResurrectionSituDataModule::SetData() {
    // Also guards the pointers below: CheckActivity ends with HasCheckpoint, so the controller and
    // its checkpoint data exist when m_progress is read.
    if (!CheckActivity()) return;
    const int world = GameManager::WorldNum();
    const float progress = GameManager::m_archivingController->m_currentArchivingData->m_progress;
    // Exact float equality is meant for the same checkpoint's progress read again, not for
    // positions that are merely close.
    if (world == m_world && progress == m_progress) {
        ++m_count;
    } else {
        m_world = world;
        m_progress = progress;
        m_count = 1;
    }
}

void ResurrectionSituDataModule::ReData() {
    if (m_world != GameManager::WorldNum() || !ReachesOffer(m_count)) return;
    // With a threshold of 5, a count of 6 drops to 5, so the next death at this spot reaches the
    // offer again.
    --m_count;
}

bool ResurrectionSituDataModule::ReachesOffer(int count) {
    const int every = CloudInt("key_situcount_show", kShowCount);
    if (every < 0) return false;
    if (every == 0) return count == 1;
    // With a threshold of 5 the offer comes at counts 6, 11 and 16; count 1 also leaves remainder
    // 1 but is kept out by the first test.
    return count > every && count % every == 1;
}

void ResurrectionSituDataModule::ShowView(bool show, const std::function<void()>& next) {
    if (show && ReachesOffer(m_count)) {
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ResurrectionSituViewModule);
        // next is not run here, so the opened screen decides how the run goes on.
        return;
    }
    if (next) next();
}

std::string ResurrectionSituDataModule::GetName() {
    return std::string(DataNames::ResurrectionSituDataModule);
}

void ResurrectionSituDataModule::ResetForTests() {
    m_world = -1;
    m_progress = -1;
    m_count = 0;
}

}  // namespace game
