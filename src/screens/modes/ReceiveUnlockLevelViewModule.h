#pragma once
// The receipt of the level fragments collected in a run (template
// "Prefab/UI/ReceiveUnlockLevelFragUI", screen
// "ReceiveUnlockLevelFragViewModule"): the count is added to the stock,
// a rewarded video of scene 25 doubles it, and the level information screen
// of the first trial level still locked follows, counting up by what was
// received. The received count and the report source live on the screen
// object, so an advert answer after the screen closed still pays the
// doubling.

#include "engine/core/Routine.h"
#include "screens/modes/ModeScreen.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class ReceiveUnlockLevelViewModule : public ModeScreen, public IAdsReceiver {
public:
    // The doubled count shows this long before the information screen.
    static constexpr float kCloseDelay = 2.6f;
    // The video button is back after this long when no answer came.
    static constexpr float kRefreshDelay = 5.0f;

    ReceiveUnlockLevelViewModule();
    void OnOpen() override;
    // Stops both routine slots.
    void OnClose() override;

    void OnClickContinue();
    void OnClickVideo();
    void Ads_Call_Success(int scene) override;
    void Ads_Call_Failure(int scene) override;

    int ReceivedCount() const { return m_received; }
    int ReportSource() const { return m_source; }

private:
    // Closes and opens the information screen counting up by `added`.
    void ShowInformation(int added);
    engine::Routine RefreshButton();
    engine::Routine CloseAfterDoubling();

    int m_received = 0;
    int m_source = 0;
};

}  // namespace game
