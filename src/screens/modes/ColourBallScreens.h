#pragma once
// The small tower's colour-ball pop-ups: the wait for the hourly refill with
// an advert that refills at once ("AddBallTimeViewModule"), the advert offer
// after a failed tower run with no ball left ("AddColoursBallViewModule"),
// and the sale of unlimited colour balls ("BuyColorBallViewModule"). Each
// builds its root from its template at every opening and destroys it at
// closing, so an advert answer that comes after a close finds no root and is
// ignored; the purchase callbacks act whether or not the screen is open.

#include <string>

#include "config/ConfigTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "screens/modes/SmallLevelScreen.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

// The frame the three share, with the refill button's text.
class ColourBallScreen : public SmallLevelScreen {
public:
    using SmallLevelScreen::SmallLevelScreen;

protected:
    // "{0}+{1}" with text 502 and the cap.
    std::string RefillButtonText();
};

class AddBallTimeViewModule : public ColourBallScreen, public IAdsReceiver {
public:
    static constexpr int kAnalyticsScene = 65;
    AddBallTimeViewModule();
    void OnOpen() override;
    void OnClose() override;
    void OnClickAD();
    void Ads_Call_Success(int scene) override;
    void Ads_Call_Failure(int scene) override;
    void StartCountDown();
    engine::Routine Timing(float t);

protected:
    void Bind() override;
};

class AddColoursBallViewModule : public ColourBallScreen, public IAdsReceiver {
public:
    static constexpr int kAnalyticsScene = 64;
    AddColoursBallViewModule();
    void OnOpen() override;
    void OnClickAD();
    void Ads_Call_Success(int scene) override;
    void Ads_Call_Failure(int scene) override;
    // Closes every screen and leaves the run for the menu.
    void OnEsc();

protected:
    void Bind() override;
};

class BuyColorBallViewModule : public ColourBallScreen {
public:
    static constexpr int kProduct = 23;
    BuyColorBallViewModule();
    void OnOpen() override;
    void SetGoods();
    void OnClickBuy();
    void PaySuccess(const Prop_product& product);
    void PayFailed(int response);

protected:
    void Bind() override;
};

}  // namespace game
