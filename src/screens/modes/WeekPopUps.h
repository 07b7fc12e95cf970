#pragma once
// The weekly competition's pop-ups: the rules (template "Prefab/UI/WeekTipUI",
// the points of a smashed tile, a gem and a crown), the explanation shown at
// the start of the first weekly run ("Prefab/UI/WeekExplainUI"; the run's
// start stores KEY_Week_Tip) and the continue offer after a failed weekly
// run ("Prefab/UI/WeekResurrectionUI": a rewarded video of scene 45 resumes
// the run in place; closing leads to the weekly result).

#include "screens/modes/ModeScreen.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class WeekTipViewModule : public ModeScreen {
public:
    WeekTipViewModule();
    void OnOpen() override;
    void RefreshUI();
};

class WeekExplainViewModule : public ModeScreen {
public:
    WeekExplainViewModule();
    void OnOpen() override;
    void RefreshUI();
};

class WeekResurrectionViewModule : public ModeScreen, public IAdsReceiver {
public:
    WeekResurrectionViewModule();
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;

    void OnClickAD();
    // The weekly result opens before this offer closes.
    void OnClickClose();
    // Closes, then the run resumes in place; in the lives rule a player
    // without premium first gets back the life the death took.
    void Ads_Call_Success(int scene) override;
    // A toast; the offer stays open.
    void Ads_Call_Failure(int scene) override;
};

}  // namespace game
