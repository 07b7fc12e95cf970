#pragma once
// The result welfare's daily cap and amount: balls for a player out of
// lives on the result screen with no video to watch, at most a few showings
// a day (the remote "key_result_welfare_show_num", 2 by default). The day's
// count is reset when the module is built, once per launch, so a launch
// running past midnight keeps counting against the day it started on. The
// result screens' poll asks it through the shared half (state/PreRunScreens.h).

#include <string>

#include "screen_registry/DataModule.h"
#include "state/PreRunScreens.h"

namespace game {

class ResultWelfareDataModule : public DataModule, public shared::ResultWelfareDataModule {
public:
    static constexpr int kBalls = 5;
    // The amount once the image advert of scene 17 is reported shown.
    static constexpr int kBallsAfterImage = 10;
    static constexpr int kTitleMainText = 260, kTitleSubText = 264, kLabelGetText = 262;

    int ballAddNum = kBalls;
    float mTimeCountDown = 5;
    int mShowNumPerDay = 2;

    ResultWelfareDataModule();
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // Today's showings below the daily cap.
    bool CanShowByNum() const;
    // The day's showings, 0 for a stored count that is not a whole number.
    static int ShowedNum();
    static void SetShowedNum(int count);

    static std::string TitleMain();
    static std::string TitleSub();
    static std::string LabelGet();
};

}  // namespace game
