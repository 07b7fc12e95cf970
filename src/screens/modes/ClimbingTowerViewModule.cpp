/*
 * Draws the climbing tower from its stored state and moves that state on when a reward is shown or
 * the climb is reset. Opening sets the masks, then plays a waiting reward or prepares the hand,
 * then carries out a requested reset; the boxes and the bottom line come last because those steps
 * can change the floor. ClimbingTowerMono on the same object does the timed work and calls back
 * into PlayReward after a fill. Health changes and the closing of the reward screen arrive as
 * events and redraw the parts they affect. Clicks are ignored once the closing animation has
 * begun.
 */
#include "screens/modes/ClimbingTowerViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "run/GameTools.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/ClimbingTowerDataModule.h"
#include "screens/modes/ClimbingTowerMono.h"
#include "state/GameManagerShared.h"
#include "state/OpenLevelRewardMessage.h"
#include "state/PropUtil.h"
#include "state/SmallLevelDataModuleShared.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
using Tower = ClimbingTowerDataModule;
using Phase = Tower::EPhase;
constexpr int kClimbingTowerFloors = Tower::kFloors;
constexpr int kClimbTowerReward = 1;  // LevelRewardViewModule's tower form

void Raise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
// False for floor 7, the cleared tower, which has no widgets and no table row.
bool InFloors(int floor) {
    return floor >= 1 && floor <= kClimbingTowerFloors;
}
std::string ClimbingTowerName(const char* prefix, int floor) {
    return prefix + std::to_string(floor);
}
}  // namespace

ClimbingTowerViewModule::ClimbingTowerViewModule()
    : ModeScreen(ViewsName::ClimbingTowerViewModule, "ClimbingTowerUI") {}

// The mask shows reward steps, not the exact percentage: 49 gives 0, 50 to 99 give a half, 100
// gives full.
float ClimbingTowerViewModule::FractionOf(int best) {
    return best >= 100 ? 1.0f : best >= 50 ? 0.5f : 0.0f;
}

// Floors below the current one show an open box. Floor 3 while the climb is on floor 4 gives
// "Icon/blue_box_open"; at floor 7 all six are open.
std::string ClimbingTowerViewModule::GiftBoxPicture(int floor, int currentFloor) {
    static constexpr const char* kColours[] = {"green", "green", "blue", "blue", "red", "red"};
    const bool open = floor < currentFloor;
    return std::string("Icon/") + kColours[(floor - 1) % kClimbingTowerFloors] +
           (open ? "_box_open" : "_box_close");
}

// Looked up at each use and checked for null by the callers.
ClimbingTowerDataModule* ClimbingTowerViewModule::Data() const {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(
        DataNames::ClimbingTowerDataModule);
}

ClimbingTowerMono* ClimbingTowerViewModule::Mono() const {
    return mGo ? mGo->GetComponent<ClimbingTowerMono>().get() : nullptr;
}

engine::Ref<ui::Sprite> ClimbingTowerViewModule::Mask(int floor) const {
    return mWidgets.Get<ui::Sprite>(ClimbingTowerName("mask_", floor));
}

void ClimbingTowerViewModule::ShowPercent(int floor, bool shown) const {
    mWidgets.Show(ClimbingTowerName("percent_50_", floor), shown);
}

void ClimbingTowerViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_HEALTH_CHANGE, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW, this);
}

void ClimbingTowerViewModule::HandleEvent(const EventObject& event) {
    if (!IsOpen()) return;
    auto* mono = Mono();
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW: {
            const int floor = Tower::CurrentLevelIndex();
            if (floor <= kClimbingTowerFloors && mono) {
                auto* data = Data();
                if (!data || !InFloors(floor))
                    Debuger::LogError("climb tower with null reference");
                else
                    mono->PlayHandAni(data->Level() != shared::GameManager::WorldNum());
            }
            SetGiftBox();
            break;
        }
        case LocalMessageType::CC_HEALTH_CHANGE:
            SetBottom();
            // Must come before the reset check: OnReset hides the hand again, and it returns only
            // when the drain has finished.
            if (PropUtil::health() == 5 && mono) mono->PlayHandAni(false);
            if (Tower::Reset()) {
                OnReset();
                // OnReset has moved the tower to floor 1, so the boxes opened on the way up are
                // closed again.
                SetGiftBox();
            }
            break;
        default:
            break;
    }
}

engine::Ref<engine::GameObject> ClimbingTowerViewModule::OnCreate() {
    ModeScreen::OnCreate();
    if (!mGo) return mGo;
    // A component already on the template is kept, so there is one Mono per screen object. A
    // template without a "hand" widget leaves the reference empty, and Mono then skips the hand.
    auto mono = mGo->GetComponent<ClimbingTowerMono>();
    if (!mono) mono = mGo->AddComponent<ClimbingTowerMono>();
    mono->hand = mWidgets.Has("hand") ? mWidgets.Object("hand") : engine::Ref<engine::GameObject>();
    if (auto* data = Data()) mono->handPos = data->handPos;
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_fill", [this] { OnClickFill(); });
    for (int floor = 1; floor <= kClimbingTowerFloors; ++floor)
        mWidgets.Bind(ClimbingTowerName("texture_level_", floor), [this, floor] { OnClickLevel(floor); });
    return mGo;
}

void ClimbingTowerViewModule::OnOpen() {
    // Both flags belong to a single opening: isFilled records a refill paid for here,
    // isCloseAniPlayed blocks clicks and rewards while the screen is leaving.
    isFilled = false;
    // Opening with no health requests a reset before anything is drawn; the request is looked at
    // below once the masks are in place, and again on each health change.
    if (PropUtil::health() == 0) Tower::SetReset(true);
    isCloseAniPlayed = false;
    auto* data = Data();
    auto* mono = Mono();
    if (data)
        for (const auto& [floor, level] : data->RewardDic())
            if (auto texture = mWidgets.Get<ui::TextureWidget>(ClimbingTowerName("texture_level_", floor)))
                texture->mainTexture =
                    ImageTools::GetWorldNodeTexture(level.level, ImageTools::kDefaultWorldPath);
    const int floor = Tower::CurrentLevelIndex();
    // The tower is over: no animation or clock is left running and every mask is full.
    if (!InFloors(floor)) {
        if (mono) mono->StopAll();
        for (int i = 1; i <= kClimbingTowerFloors; ++i)
            if (auto mask = Mask(i)) mask->fillAmount = 1;
    } else {
        for (int above = floor + 1; above <= kClimbingTowerFloors; ++above)
            if (auto mask = Mask(above)) mask->fillAmount = 0;
        const int best = Tower::CurrentLevelMaxProgress();
        const float fraction = FractionOf(best);
        // The 50 % marker belongs to 50 to 99 only. A best of 70 gives a half-filled mask with the
        // marker, 100 a full mask without it.
        const bool half = best >= 50 && best < 100;
        if (Tower::HasReward()) {
            if (mono) mono->PlayShakeAni(mWidgets.Object(ClimbingTowerName("gift_", floor)));
            if (Tower::PlayMaskAni() && mono) {
                // In phase Reward_100 the mask already stood at the half, so the fill continues
                // from there; in the other reward phases it starts empty.
                const float from = Tower::CurrentPhase() == Phase::Reward_100 ? 0.5f : 0.0f;
                mono->PlayMaskAni(
                    Mask(floor), from, fraction, [this] { PlayReward(); },
                    half ? mWidgets.Object(ClimbingTowerName("percent_50_", floor))
                         : engine::Ref<engine::GameObject>());
                // Cleared as soon as the fill has been started, so that the request is not left
                // set for the next opening.
                EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CLIMB_TOWER_MASK_CHANGE, "0");
            } else {
                if (auto mask = Mask(floor)) mask->fillAmount = fraction;
                ShowPercent(floor, half);
                // With no fill to wait for, the reward is shown at once; in the branch above Mono
                // calls it after the two seconds.
                PlayReward();
            }
        } else {
            if (auto mask = Mask(floor)) mask->fillAmount = fraction;
            ShowPercent(floor, half);
            if (mono) mono->playStartHandAni = true;
        }
        // After the masks are set, since the drain starts from them, and after playStartHandAni,
        // which OnReset takes back.
        if (Tower::Reset()) OnReset();
    }
    SetGiftBox();
    SetBottom();
}

void ClimbingTowerViewModule::PlayReward() {
    const int floor = Tower::CurrentLevelIndex();
    // Checked again here because the call may come two seconds after OnOpen: the screen may be
    // closing by then, or the reward already handled.
    if (isCloseAniPlayed || !InFloors(floor) || !Tower::HasReward()) return;
    if (auto* mono = Mono()) mono->StopShake();
    // The message goes out before the floor changes and so carries the floor that earned the
    // reward, not the next one.
    Raise(EventObject(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW,
                      OpenLevelRewardMessage(kClimbTowerReward, floor)));
    Views().OpenView(ViewsName::LevelRewardViewModule);
    // Read before the phase is set back to Play below. Only the phases that include the 100 %
    // reward move the climb up; the new floor then starts with a best of 0. Clearing floor 6
    // stores 7, and the bottom line changes to the finished text.
    const Phase phase = Tower::CurrentPhase();
    if (phase == Phase::Reward_100 || phase == Phase::Reward_Double) {
        Tower::SetCurrentLevelIndex(floor + 1);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, "0");
    }
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CLIMBING_TOWER_CURRENT_STATE,
                                   std::to_string(static_cast<int>(Phase::Play)));
    if (Tower::CurrentLevelIndex() == Tower::kOverFloor) SetBottom();
}

void ClimbingTowerViewModule::OnReset() {
    // Floor and best are read before the writes below wipe them; the drain needs both to start
    // from what the player sees.
    const int floor = Tower::CurrentLevelIndex();
    const int best = Tower::CurrentLevelMaxProgress();
    if (best >= 50 && best < 100 && InFloors(floor)) ShowPercent(floor, false);
    if (auto* mono = Mono()) {
        mono->playStartHandAni = false;
        mono->StopHandAni();
        mono->StopShake();
    }
    // The request is cleared here so that the next health change does not reset the climb a second
    // time.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RESET_CLIMB_TOWER_DATA, "0");
    if (auto* mono = Mono()) {
        std::vector<engine::Ref<ui::Sprite>> masks;
        // Missing masks stay in the list as empty entries, because Mono takes the position in it
        // as the floor number.
        for (int i = 1; i <= kClimbingTowerFloors; ++i) masks.push_back(Mask(i));
        mono->PlayResetAni(std::move(masks), floor, FractionOf(best));
    }
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CLIMBING_TOWER_CURRENT_STATE,
                                   std::to_string(static_cast<int>(Phase::Play)));
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, "0");
    // Stored at once while the masks are still draining, so the hand shown at the end of the drain
    // finds floor 1.
    Tower::SetCurrentLevelIndex(1);
}

// Depends on the stored floor alone, so it has to run after any step that changes it.
void ClimbingTowerViewModule::SetGiftBox() {
    const int floor = Tower::CurrentLevelIndex();
    for (int i = 1; i <= kClimbingTowerFloors; ++i)
        if (auto box = mWidgets.Get<ui::Sprite>(ClimbingTowerName("gift_", i)))
            box->spriteName = GiftBoxPicture(i, floor);
}

void ClimbingTowerViewModule::SetBottom() {
    auto* mono = Mono();
    // The clock is stopped first and started again only in the no-health branch; it therefore ends
    // as soon as health is back or the tower is over.
    if (mono) mono->StopTime();
    // The shared template's ball hint belongs to the difficulty-4 tower.
    mWidgets.Show("health_Dis", false);
    const int health = PropUtil::health();
    const std::string healthText = TextFormat::Format("{0}/5", {std::to_string(health)});
    if (Tower::CurrentLevelIndex() == Tower::kOverFloor) {
        // The whole health display goes, not just its number, so the label's parent is hidden.
        if (auto label = mWidgets.Object("health_num"))
            if (auto group = label->transform()->parent()) group->gameObject()->SetActive(false);
        mWidgets.Show("btn_fill", false);
        mWidgets.Show("time", false);
        mWidgets.Show("label_explain", true);
        mWidgets.Text("label_explain", TextById(376));
        mWidgets.Place("label_explain", engine::Vector3(0, -480, 0));
    } else if (health > 0) {
        mWidgets.Show("label_explain", true);
        mWidgets.Text("label_explain", TextById(369) + "\n" + TextById(370));
        mWidgets.Show("btn_fill", false);
        mWidgets.Show("time", false);
        mWidgets.Text("health_num", healthText);
    } else {
        // Mono counts down in the "time" label and refills the health itself when the hour is
        // past.
        if (mono) mono->PlayTime(mWidgets.Label("time"));
        mWidgets.Show("label_explain", false);
        mWidgets.Show("btn_fill", true);
        mWidgets.Show("time", true);
        mWidgets.Text("health_num", healthText);
        mWidgets.Text("label_key_explain", TextById(374));
    }
}

void ClimbingTowerViewModule::OnClickClose() {
    if (isCloseAniPlayed) return;
    auto& states = Singleton<StateContainer>::GetSingleton();
    if (states.Equals(StatesNames::Game)) {
        Close();
        if (!shared::ClimbingTowerDataModule::IsClimbing) return;
        auto* data = Data();
        // The run goes on only if it is still the right one: floors remain, health is left, the
        // run is on the current floor's world, no reward waits and no refill was paid for in this
        // opening. If one of these fails, all screens close and the run is left through
        // CC_GAME_ESC.
        const bool stay = Tower::CurrentLevelIndex() < Tower::kOverFloor && PropUtil::health() > 0 && data &&
                          data->Level() == shared::GameManager::WorldNum() && !Tower::HasReward() &&
                          !isFilled;
        if (stay) return;
        Views().CloseAllView();
        Raise(EventObject(LocalMessageType::CC_GAME_ESC));
        return;
    }
    // Set before the animation starts, so a second click, or a fill ending meanwhile, does nothing
    // until Close has run. OnOpen clears it.
    isCloseAniPlayed = true;
    mWidgets.Show("all_bg", false);
    auto scale = mGo ? mGo->GetComponent<ui::TweenScale>() : engine::Ref<ui::TweenScale>();
    auto move = mGo ? mGo->GetComponent<ui::TweenPosition>() : engine::Ref<ui::TweenPosition>();
    // Without both tweens there would be no end to wait for, so the screen closes at once.
    if (!scale || !move) {
        Close();
        return;
    }
    // Added for one run only; a lasting handler would pile up with each opening and call Close
    // several times.
    move->onFinished.AddOnce([this] { Close(); });
    scale->ResetToBeginning();
    scale->PlayForward();
    move->ResetToBeginning();
    move->PlayForward();
}

void ClimbingTowerViewModule::OnClickFill() {
    if (isCloseAniPlayed) return;
    // A refill costs two: with 3 in hand 1 is left, with 1 the other refill screen opens and
    // nothing is taken.
    if (PropUtil::Get_YaoShi() < 2) {
        Views().OpenView(ViewsName::FillHealthViewModule);
        return;
    }
    PropUtil::addProp(PropUtil::ID_KEY, -2);
    PropUtil::Sethealth(5);
    SetBottom();
    // Makes OnClickClose leave the current run instead of returning to it.
    isFilled = true;
}

void ClimbingTowerViewModule::OnClickLevel(int floor) {
    // Only the floor being climbed can be entered, and not while a reward phase is pending, so
    // that a new run cannot overwrite a reward not yet shown.
    if (isCloseAniPlayed || !InFloors(floor) || floor != Tower::CurrentLevelIndex() ||
        Tower::CurrentPhase() != Phase::Play || PropUtil::health() <= 0)
        return;
    auto* data = Data();
    const int world = data ? data->Level() : 0;
    Close();
    // Outside the menu a level is still standing: its objects and the open screens are cleared
    // before the next one is entered.
    if (!Singleton<StateContainer>::GetSingleton().Equals(StatesNames::Menu)) {
        GameManager::DestroyArchivingObjects();
        GameManager::DestroyLevelFragWall();
        Views().CloseAllView();
        GameTools::EnterLevelInGame(world, -1);
        return;
    }
    int small = -1;
    const auto& big = shared::SmallLevelDataModule::SmallLevelByBigLevel;
    // A small level is chosen only if the world has some and the entry asked for with their count
    // reads "0"; a world with five asks for entry 5. Otherwise -1 is passed on.
    if (const auto found = big.find(world); found != big.end() && !found->second.empty() &&
                                            shared::SmallLevelDataModule::GetSmallLevelConfigUnecode(
                                                world, static_cast<int>(found->second.size())) == "0")
        small = shared::SmallLevelDataModule::GetClearanceForLevelsByLevel(world);
    GameTools::EnterLevelInMenuImmediately(world, small);
}

void ClimbingTowerViewModule::OnClose() {
    // Releases the pictures of the same table rows that OnOpen loaded.
    if (auto* data = Data())
        for (const auto& [floor, level] : data->RewardDic()) ImageTools::UnLoadWorldTexture(level.level);
    // Stops a fill still under way, whose callback would otherwise open the reward screen after
    // this one has closed.
    if (auto* mono = Mono()) mono->StopAll();
    ModeScreen::OnClose();
}

}  // namespace game
