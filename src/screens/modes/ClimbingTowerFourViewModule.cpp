/*
 * Keeps the stored ball count and pass flags of the six-floor tower and draws its screen from
 * them. The data class reads and writes the stored values through static methods, so the screen
 * needs no instance of it. Opening settles a refill that is already due, starts a once-a-second
 * clock for one still pending, then draws. The clock and a finished video both end in RefillToCap,
 * which restores the balls and clears the stored start time together. The clock lives in one
 * shared coroutine slot, freed on closing, on the refresh event or when the time is up.
 */
#include "screens/modes/ClimbingTowerFourViewModule.h"

#include "config/LocalModelManager.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Text.h"
#include "engine/ui/Sprite.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/SelectView.h"
#include "screens/modes/ColourBallRefill.h"
#include "screens/modes/UnlockDataModule.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
using Lock = UnlockDataModule::eLockState;
// One slot for the clock: OnOpen looks here before starting one, so two clocks do not run side by
// side.
constexpr auto kCountDownSlot = CoroutineManagerType::WAIT_FOR_SMALL_TOWER_COUNT_DOWN;
constexpr int kFloors = 6;
const engine::Color kBlue = engine::Color::FromHex("84ABFBFF").value_or(engine::Color::white());
const engine::Color kYellow = engine::Color::FromHex("FFD756FF").value_or(engine::Color::white());

std::string Name(const char* prefix, int floor) {
    return prefix + std::to_string(floor);
}

// The moment the balls refill: an hour after they ran out; none while no
// refill is pending (or the stored time is no number, logged).
std::optional<DateTime> RefillTime() {
    // "0" is the stored mark for no refill pending; RefillToCap writes it.
    if (ColourBallRefill::StoredStart() == "0") return std::nullopt;
    return ColourBallRefill::RefillTime("ClimbingTowerFourViewModule");
}

// The two writes belong together. Full balls with the old start time left in place would still
// count as a pending refill, and OnOpen would start a clock for it.
void RefillToCap() {
    ClimbingTowerFourDataModule::SetBall(ClimbingTowerFourDataModule::mMaxCaiBall);
    EncodeConfig::SetConfigUnecode(Key::KEY_END_COLORBBALL_TIME, "0");
}
}  // namespace

ClimbingTowerFourDataModule::ClimbingTowerFourDataModule() {
    m_LevelList.assign(kFloors, 0);
    const auto& rows =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetAllElements();
    // Strictly above 3, so a row of difficulty 3 is left out and one of 4 is kept.
    for (const auto& row : rows)
        if (row.LevelDifficulty > 3) m_FourLevelArray.push_back(row.level);
    // The cap is static and stays 5 until this constructor has read the remote value; a value that
    // is not a number is logged and leaves it as it was.
    const std::string cap = CloudUtils::Get_Cloud_Four_Tower_Ballnum();
    if (const auto value = engine::text::ParseInt(cap))
        mMaxCaiBall = *value;
    else
        Debuger::LogError("ClimbingTowerFourDataModule: key_four_tower_ballnum is not a number: " + cap);
}

std::string ClimbingTowerFourDataModule::GetName() {
    return std::string(DataNames::ClimbingTowerFourDataModule);
}

// The cap serves as the default twice: when nothing has been stored yet, and when the stored text
// is not a number. A player who has never spent a ball therefore starts full.
int ClimbingTowerFourDataModule::GetBall() {
    const std::string stored =
        EncodeConfig::GetConfigUnecode(Key::KEY_CLIMB_TOWER_FOUR_BALL, std::to_string(mMaxCaiBall));
    return engine::text::ParseInt(stored).value_or(mMaxCaiBall);
}

void ClimbingTowerFourDataModule::SetBall(int ball) {
    EncodeConfig::SetConfigUnecode(Key::KEY_CLIMB_TOWER_FOUR_BALL, std::to_string(ball));
}

// An index outside the list counts as not passed, and that is what ends the loop in
// GetPassLvIndex.
bool ClimbingTowerFourDataModule::GetPassLvByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_LevelList.size())) return false;
    return GetPassLvByLv(m_LevelList[static_cast<size_t>(index)]);
}

int ClimbingTowerFourDataModule::GetPassLvIndex() {
    // Looks one entry ahead and steps only while that one is passed. With entries 0, 1 and 3
    // passed it gives 1, since the gap at 2 stops it; with all six passed it gives 5, because
    // index 6 is out of range.
    int last = -1;
    while (GetPassLvByIndex(last + 1)) ++last;
    return last;
}

ClimbingTowerFourViewModule::ClimbingTowerFourViewModule()
    : ModeScreen(ViewsName::ClimbingTowerFourViewModule, "ClimbingTowerUI") {}

// Minutes are not wrapped into hours: 3600 seconds left show as 60:00 and 125 as 02:05. Fractions
// of a second are cut off.
std::string ClimbingTowerFourViewModule::ClockText(TimeSpan left) {
    const int64_t seconds = left.ticks / TimeSpan::TicksPerSecond;
    return TextFormat::Format("{0} {1}:{2}", {TextById(499), TextFormat::FormatDigits(seconds / 60, 2),
                                              TextFormat::FormatDigits(seconds % 60, 2)});
}

void ClimbingTowerFourViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_SMALLTOWER, this);
}

void ClimbingTowerFourViewModule::HandleEvent(const EventObject& event) {
    // Stops the clock once the balls have been refilled by other means; a closed screen has
    // already freed the slot in OnClose.
    if (event.m_eventId == static_cast<int>(LocalMessageType::CC_REFRESH_SMALLTOWER) && IsOpen())
        CoroutineManager::DestroyCoroutine(kCountDownSlot);
}

void ClimbingTowerFourViewModule::OnOpen() {
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_fill", [this] { OnClickFill(); });
    for (int floor = 1; floor <= kFloors; ++floor)
        mWidgets.Bind(Name("texture_level_", floor), [this, floor] { OnClickLevel(floor); });
    // A refill that fell due while the screen was closed is settled first. It clears the stored
    // start, so the next check finds nothing pending and starts no clock, and Refresh draws the
    // full count.
    if (const auto refill = RefillTime(); refill && DateTimeTool::NowTime() >= *refill) RefillToCap();
    if (RefillTime() && !CoroutineManager::ContainsCoroutine(kCountDownSlot))
        CoroutineManager::CreateCoroutine(kCountDownSlot, Timing());
    Refresh();
}

void ClimbingTowerFourViewModule::Refresh() {
    using Four = ClimbingTowerFourDataModule;
    const auto paint = [this](int floor, bool yellow) {
        mWidgets.Tint(Name("level_", floor), yellow ? kYellow : kBlue);
        mWidgets.Show(Name("mask_", floor), !yellow);
    };
    // Base colouring: floors 1 and 6 are yellow and unmasked whatever has been passed, the rest
    // blue under their mask.
    for (int floor = 1; floor <= kFloors; ++floor) paint(floor, floor == 1 || floor == kFloors);
    // The number of floors to light from the bottom. GetPassLvIndex counts from 0 and is -1 for
    // none, so adding 2 gives the floor after the last passed one: none passed lights floor 1,
    // entries 0 and 1 passed light floors 1 to 3. A passed last entry lights all six even if there
    // is a gap below it.
    const int open = Four::GetPassLvByIndex(kFloors - 1) ? kFloors : Four::GetPassLvIndex() + 2;
    for (int floor = 1; floor <= std::min(open, kFloors); ++floor) paint(floor, true);
    for (int floor = 1; floor <= kFloors; ++floor)
        if (auto texture = mWidgets.Get<ui::TextureWidget>(Name("texture_level_", floor)))
            texture->mainTexture = ImageTools::GetWorldNodeTexture(
                Four::m_LevelList[static_cast<size_t>(floor - 1)], ImageTools::kDefaultWorldPath);
    // The clock and the fill button show only with no balls left; otherwise the hint takes their
    // place.
    const bool empty = Four::GetBall() <= 0;
    mWidgets.Show("time", empty);
    mWidgets.Show("btn_fill", empty);
    mWidgets.Show("health_Dis", !empty);
    // The shared template's tower explanation belongs to the climbing tower.
    mWidgets.Show("label_explain", false);
    if (!empty) mWidgets.Text("health_Dis", TextById(532));
    mWidgets.Text("label_key_explain", TextById(374));
    mWidgets.Text("health_num", TextFormat::Format("{0}/{1}", {std::to_string(Four::GetBall()),
                                                               std::to_string(Four::mMaxCaiBall)}));
}

engine::Routine ClimbingTowerFourViewModule::Timing() {
    while (true) {
        const auto refill = RefillTime();
        const DateTime now = DateTimeTool::NowTime();
        // Also ends when the pending refill has been cleared meanwhile. The time is written before
        // the wait, so the label is right from the first tick and not a second later.
        if (!refill || now >= *refill) {
            RefillToCap();
            CoroutineManager::DestroyCoroutine(kCountDownSlot);
            if (IsOpen()) Refresh();
            co_return;
        }
        mWidgets.Text("time", ClockText(*refill - now));
        co_await engine::RealSeconds{1.0f};
    }
}

void ClimbingTowerFourViewModule::OnClose() {
    // Timing writes to this screen's widgets, so it must not outlive the opening. The stored start
    // time stays, and OnOpen picks the countdown up from it.
    CoroutineManager::DestroyCoroutine(kCountDownSlot);
    ModeScreen::OnClose();
}

void ClimbingTowerFourViewModule::OnClickClose() {
    Close();
}

void ClimbingTowerFourViewModule::OnClickFill() {
    // Only asks for the video; the balls come in Ads_Call_Success when it reports this same scene.
    ADUtils::NewShowAd(ADUtils::SENCE_ADD_COLOURSBALL_FOUR, ADUtils::TYPE_AD_VIDEO,
                       ADUtils::SENCE_ADD_COLOURSBALL_FOUR);
}

void ClimbingTowerFourViewModule::Ads_Call_Success(int scene) {
    if (scene != ADUtils::SENCE_ADD_COLOURSBALL_FOUR) return;
    // The balls may have been refilled while the video ran; then there is nothing to add and no
    // event to send.
    if (ClimbingTowerFourDataModule::GetBall() >= ClimbingTowerFourDataModule::mMaxCaiBall) return;
    RefillToCap();
    if (IsOpen()) Refresh();
    // Makes HandleEvent stop the clock. Left running, it would find no refill pending at its next
    // tick and fill the balls to the cap again, undoing any spent since.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_SMALLTOWER));
}

void ClimbingTowerFourViewModule::Ads_Call_Failure(int scene) {
    if (scene == ADUtils::SENCE_ADD_COLOURSBALL_FOUR) ViewTools::ShowToast(TextById(470), 3);
}

void ClimbingTowerFourViewModule::OnClickLevel(int floor) {
    using Four = ClimbingTowerFourDataModule;
    if (floor < 1 || floor > kFloors) return;
    const bool hasBall = Four::GetBall() > 0;
    // The last floor's world may still be locked. With floor 5 passed (index 4) and a ball in
    // hand, its lock state becomes FOUR_ONCE before the level is entered below.
    if (floor == kFloors && UnlockDataModule::GetLockState(kAllowedWorld) != Lock::UNLOCK &&
        Four::GetPassLvByIndex(kFloors - 2) && hasBall)
        UnlockDataModule::SetLockState(kAllowedWorld, Lock::FOUR_ONCE);
    if (!hasBall) {
        ViewTools::ShowToast(TextById(531), 2);
        return;
    }
    auto* login = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(
        ViewsName::LoginViewModule);
    if (login && login->m_selectView)
        login->m_selectView->OnLevelByTower(Four::m_LevelList[static_cast<size_t>(floor - 1)], -1);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=35&action=3&source=0", true);
}

}  // namespace game
