#pragma once
// The difficulty-4 tower: ClimbingTowerFourDataModule holds its six worlds
// (all 0 in this game, so no world is ever one of them and the variant never
// runs), their pass flags, every world of difficulty above 3 and the colour
// balls each attempt costs, refilled to the cap (remote "key_four_tower_
// ballnum", default 5) an hour after they ran out or at once by a rewarded
// video. ClimbingTowerFourViewModule is its screen, on the climbing tower's
// template; nothing in this game opens it.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/DateTime.h"
#include "screen_registry/DataModule.h"
#include "screens/modes/ModeScreen.h"
#include "services/monetisation/IAdsReceiver.h"
#include "state/SideModeLevels.h"

namespace game {

class ClimbingTowerFourDataModule : public DataModule, public shared::ClimbingTowerFourDataModule {
public:
    static inline int mMaxCaiBall = 5;
    std::vector<int> m_FourLevelArray;

    // Six worlds of 0, the difficulty-4 worlds of the level attribute table
    // and the colour-ball cap from the remote switch.
    ClimbingTowerFourDataModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    static int GetBall();
    static void SetBall(int ball);
    static bool GetPassLvByIndex(int index);
    // The last entry passed in an unbroken run from the first; -1 when the
    // first is not passed.
    static int GetPassLvIndex();
};

class ClimbingTowerFourViewModule : public ModeScreen, public IAdsReceiver {
public:
    static constexpr int kAllowedWorld = 75;

    ClimbingTowerFourViewModule();
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickClose();
    void OnClickFill();
    void OnClickLevel(int floor);
    void Ads_Call_Success(int scene) override;
    void Ads_Call_Failure(int scene) override;
    void Image_Call_Success(int) override {}

    // The clock's text: text 499, then the whole minutes and the seconds.
    static std::string ClockText(TimeSpan left);

private:
    void Refresh();
    engine::Routine Timing();
};

}  // namespace game
